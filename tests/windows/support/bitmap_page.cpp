/*
 * Gives a drawing test a page in memory whose pixels can be read back. The constructor sizes a
 * white bitmap to the memory DC's page and puts the GDI surface over that DC; whatever is drawn
 * there can then be counted as ink or saved.
 */
#include "bitmap_page.h"

#include <algorithm>
#include <fstream>

#include "dib_canvas.h"

BitmapPage::BitmapPage()
    : dc_(CreateCompatibleDC(nullptr)),
      width_(GetDeviceCaps(dc_, HORZRES)),
      height_(GetDeviceCaps(dc_, VERTRES)),
      bitmap_([this] {
        // Members are initialised in declaration order, so pixels_ is already null when this sets
        // it. Declared after bitmap_, it would be reset to null.
        void* bits = nullptr;
        HBITMAP bitmap = createTopDownDib(dc_, width_, height_, &bits);
        pixels_ = static_cast<std::uint32_t*>(bits);
        return bitmap;
      }()),
      previous_(SelectObject(dc_, bitmap_)),
      surface_(dc_) {
  PatBlt(dc_, 0, 0, width_, height_, WHITENESS);
}

BitmapPage::~BitmapPage() {
  SelectObject(dc_, previous_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

int BitmapPage::Ink(int left, int top, int right, int bottom) const {
  GdiFlush();
  if (pixels_ == nullptr) return 0;
  int ink = 0;
  // Clamping keeps the index inside the bitmap, and an empty or reversed range counts 0. Only the
  // low byte, blue, is tested: yellow is ink, pure blue is not.
  for (int y = std::max(0, top); y < std::min(height_, bottom); ++y)
    for (int x = std::max(0, left); x < std::min(width_, right); ++x)
      if ((pixels_[y * width_ + x] & 0xFF) < 0x80) ++ink;
  return ink;
}

bool BitmapPage::Save(const std::wstring& path) const {
  GdiFlush();
  if (pixels_ == nullptr) return false;
  const BITMAPINFO info = topDownDibInfo(width_, height_);
  const DWORD size = static_cast<DWORD>(width_) * static_cast<DWORD>(height_) * 4;
  BITMAPFILEHEADER file = {};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof(file) + sizeof(info.bmiHeader);
  file.bfSize = file.bfOffBits + size;
  std::ofstream out(path.c_str(), std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof(file));
  out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof(info.bmiHeader));
  out.write(reinterpret_cast<const char*>(pixels_), size);
  return static_cast<bool>(out);
}

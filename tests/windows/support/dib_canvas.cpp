/*
 * Draws text into a bitmap in memory and reads the result back as dark and light pixels. The
 * constructor selects the bitmap and font into one DC, and they stay there until the destructor,
 * so callers draw through that DC and then ask for the ink.
 */
#include "dib_canvas.h"

#include <algorithm>
#include <cwchar>

BITMAPINFO TopDownDibInfo(int width, int height) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  // A negative height puts the top row first in memory, so pixel (x, y) is at y * width + x.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  return info;
}

HBITMAP CreateTopDownDib(HDC dc, int width, int height, void** bits) {
  const BITMAPINFO info = TopDownDibInfo(width, height);
  return CreateDIBSection(dc, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

DibCanvas::DibCanvas(int width, int height, const wchar_t* face, int fontHeight)
    : width_(width), height_(height), dc_(CreateCompatibleDC(nullptr)) {
  bitmap_ = CreateTopDownDib(dc_, width, height, &bits_);
  oldBitmap_ = SelectObject(dc_, bitmap_);
  LOGFONTW logical = {};
  // Negative asks GDI for the character height rather than the cell height, which includes
  // internal leading.
  logical.lfHeight = -fontHeight;
  logical.lfCharSet = DEFAULT_CHARSET;
  wcsncpy(logical.lfFaceName, face, LF_FACESIZE - 1);
  font_ = CreateFontIndirectW(&logical);
  oldFont_ = SelectObject(dc_, font_);
  Clear();
}

DibCanvas::~DibCanvas() {
  // GDI objects must be deselected before they can be deleted, hence the old font and bitmap go
  // back first.
  SelectObject(dc_, oldFont_);
  DeleteObject(font_);
  SelectObject(dc_, oldBitmap_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

void DibCanvas::Clear() { PatBlt(dc_, 0, 0, width_, height_, WHITENESS); }

std::vector<bool> DibCanvas::Ink() const {
  GdiFlush();
  const auto* pixels = static_cast<const DWORD*>(bits_);
  std::vector<bool> ink(static_cast<std::size_t>(width_) * height_);
  for (std::size_t i = 0; i < ink.size(); ++i) ink[i] = (pixels[i] & 0xFF) < 0x80;
  return ink;
}

int DibCanvas::InkCount() const {
  const std::vector<bool> ink = Ink();
  return static_cast<int>(std::count(ink.begin(), ink.end(), true));
}

bool DibCanvas::FontIsFile(const wchar_t* path) const {
  WIN32_FILE_ATTRIBUTE_DATA file = {};
  if (!GetFileAttributesExW(path, GetFileExInfoStandard, &file)) return false;
  // With no table and no buffer, GetFontData returns just the size of the font data, as 32 bits;
  // the file's high size word must therefore be zero to match.
  const DWORD size = GetFontData(dc_, 0, 0, nullptr, 0);
  return size != GDI_ERROR && file.nFileSizeHigh == 0 && size == file.nFileSizeLow;
}

/*
 * Draws pages into a memory device context, one 24-bit bitmap at a time, and hands each finished
 * bitmap to the PNG writer. StartPage, EndPage and Finish all close a page through WriteOpenPage,
 * which succeeds at once when none is open. A failed write stays recorded in failed_, so Finish
 * reports it even if later pages succeed.
 */
#include "raster_preview_surface.h"

#include <cstdlib>
#include <cwchar>

RasterPreviewSurface::RasterPreviewSurface(std::int32_t width, std::int32_t height, int dpi,
                                           const PngWriter& png, std::wstring pagePrefix)
    : width_(width),
      height_(height),
      unitsWide_(MulDiv(width, kUnitsPerInch, dpi)),
      unitsHigh_(MulDiv(height, kUnitsPerInch, dpi)),
      png_(png),
      pagePrefix_(std::move(pagePrefix)),
      dc_(CreateCompatibleDC(nullptr)),
      gdi_(dc_),
      firstBitmap_(GetCurrentObject(dc_, OBJ_BITMAP)) {
  // The two extents set the scale: at 300 dpi, 2480 pixels are 4960 units, two to a pixel.
  SetMapMode(dc_, MM_ANISOTROPIC);
  SetWindowExtEx(dc_, unitsWide_, unitsHigh_, nullptr);
  SetViewportExtEx(dc_, width_, height_, nullptr);
}

RasterPreviewSurface::~RasterPreviewSurface() {
  SelectObject(dc_, firstBitmap_);
  if (page_ != nullptr) DeleteObject(page_);
  DeleteDC(dc_);
}

SurfaceFont RasterPreviewSurface::CreatePointFont(std::int32_t tenthsOfPoint,
                                                  const std::u16string& face) {
  // Points in this surface's units, not the screen's; fewer units than
  // tenths, but the product needs 64 bits.
  const auto units = static_cast<std::int32_t>(std::int64_t{kUnitsPerInch} * tenthsOfPoint / 720);
  // GDI takes a negative height as the character height without internal leading. 120 pt comes as
  // 1200 tenths: 600 * 1200 / 720 = 1000 units.
  return gdi_.CreateHeightFont(-std::abs(units), FW_NORMAL, 0, face);
}

std::int32_t RasterPreviewSurface::StartPage() {
  if (page_ != nullptr && !WriteOpenPage()) return -1;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width_;
  info.bmiHeader.biHeight = -height_;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  HBITMAP page = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (page == nullptr) return -1;
  SelectObject(dc_, page);
  if (page_ != nullptr) DeleteObject(page_);
  page_ = page;
  // A new DIB section is all zeros, which is black, so the page is whitened before anything is
  // drawn.
  PatBlt(dc_, 0, 0, unitsWide_, unitsHigh_, WHITENESS);
  ++pagesStarted_;
  return 1;
}

std::int32_t RasterPreviewSurface::EndPage() { return WriteOpenPage() ? 1 : -1; }

bool RasterPreviewSurface::WriteOpenPage() {
  if (page_ == nullptr) return true;
  // GDI may batch its drawing; the flush completes it before the bitmap's pixels are read.
  GdiFlush();
  wchar_t number[16];
  swprintf(number, 16, L"%03d", pagesStarted_);
  const std::wstring path = pagePrefix_ + number + L".png";
  // A bitmap cannot be deleted while it is selected, so the context's first one goes back in.
  SelectObject(dc_, firstBitmap_);
  const bool written = png_.Write(page_, path);
  DeleteObject(page_);
  page_ = nullptr;
  if (written) {
    ++pagesWritten_;
    pagePaths_.push_back(path);
  }
  failed_ = failed_ || !written;
  return written;
}

void RasterPreviewSurface::CountGlyph(const char16_t* text, std::int32_t length) {
  // A character beyond the basic plane takes two UTF-16 units and still counts once; two ordinary
  // letters do not count.
  const bool pair = length == 2 && IS_HIGH_SURROGATE(text[0]) && IS_LOW_SURROGATE(text[1]);
  if (length == 1 || pair) ++glyphsDrawn_;
}

bool RasterPreviewSurface::Finish() { return WriteOpenPage() && !failed_; }

#ifndef OUTPUT_PRINT_TESTS_BITMAP_PAGE_H
#define OUTPUT_PRINT_TESTS_BITMAP_PAGE_H

#include <windows.h>

#include <cstdint>
#include <string>

#include "output_print_gdi.h"

// A white 32-bit DIB section as large as the device capabilities of its
// memory DC say its page is, with a GdiSurface over it.
class BitmapPage {
 public:
  BitmapPage();
  BitmapPage(const BitmapPage&) = delete;
  BitmapPage& operator=(const BitmapPage&) = delete;
  ~BitmapPage();

  GdiSurface& surface() { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Dark pixels in [left, right) x [top, bottom).
  int Ink(int left, int top, int right, int bottom) const;
  // Writes the page as a BMP file, for a person to look at.
  bool Save(const std::wstring& path) const;

 private:
  HDC dc_;
  int width_;
  int height_;
  std::uint32_t* pixels_ = nullptr;
  HBITMAP bitmap_;
  HGDIOBJ previous_;
  GdiSurface surface_;
};

#endif  // OUTPUT_PRINT_TESTS_BITMAP_PAGE_H

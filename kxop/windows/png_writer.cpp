/*
 * Saves bitmaps as PNG through GDI+, which runs from a PngWriter's construction to its
 * destruction.
 */
#include "png_writer.h"

#include <gdiplus.h>

namespace {

// The PNG encoder of GDI+, {557CF406-1A04-11D3-9A73-0000F81EF32E}.
const CLSID kPngEncoder = {
    0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

}  // namespace

PngWriter::PngWriter() {
  Gdiplus::GdiplusStartupInput input;
  // A zero token marks a GDI+ that did not start: ready() reports it and the destructor skips the
  // shutdown.
  if (Gdiplus::GdiplusStartup(&token_, &input, nullptr) != Gdiplus::Ok) token_ = 0;
}

PngWriter::~PngWriter() {
  if (token_ != 0) Gdiplus::GdiplusShutdown(token_);
}

bool PngWriter::Write(HBITMAP bitmap, const std::wstring& path) const {
  Gdiplus::GpBitmap* image = nullptr;
  if (Gdiplus::DllExports::GdipCreateBitmapFromHBITMAP(bitmap, nullptr, &image) != Gdiplus::Ok)
    return false;
  const bool saved = Gdiplus::DllExports::GdipSaveImageToFile(image, path.c_str(), &kPngEncoder,
                                                              nullptr) == Gdiplus::Ok;
  // The image is released whether or not the save worked; bitmap remains the caller's.
  Gdiplus::DllExports::GdipDisposeImage(image);
  return saved;
}

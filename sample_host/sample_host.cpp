// A host of output_print.dll: draws the preview of a text sheet into a
// bitmap as large as the screen, counts its dark pixels and writes it to a
// BMP file (preview.bmp, or the file named first).
//   sample_host [FILE.bmp]
// The DLL is linked through its import library, so it loads with the program.
#include <windows.h>

#include <cstdio>

#include "output_print.h"
#include "output_print_gdi.h"

namespace {

bool WriteBmp(const char* path, const BITMAPINFOHEADER& header, const void* pixels) {
  const DWORD size = static_cast<DWORD>(header.biWidth) * static_cast<DWORD>(-header.biHeight) * 4;
  BITMAPFILEHEADER file = {};
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof file + sizeof header;
  file.bfSize = file.bfOffBits + size;
  std::FILE* out = std::fopen(path, "wb");
  if (out == nullptr) return false;
  const bool written = std::fwrite(&file, sizeof file, 1, out) == 1 &&
                       std::fwrite(&header, sizeof header, 1, out) == 1 &&
                       std::fwrite(pixels, size, 1, out) == 1;
  return std::fclose(out) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  const char* path = argc > 1 ? argv[1] : "preview.bmp";
  HDC dc = CreateCompatibleDC(nullptr);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = GetDeviceCaps(dc, HORZRES);
  info.bmiHeader.biHeight = -GetDeviceCaps(dc, VERTRES);  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr) {
    std::fprintf(stderr, "sample_host: no bitmap\n");
    return 1;
  }
  HGDIOBJ previous = SelectObject(dc, bitmap);
  const int width = info.bmiHeader.biWidth;
  const int height = -info.bmiHeader.biHeight;
  PatBlt(dc, 0, 0, width, height, WHITENESS);

  SampleParams params;  // the defaults: the font under test is 黑体
  params.sampleType = Text;
  params.fontSize1 = 120;
  std::int32_t columnCapacity = -1;
  {
    GdiSurface surface(dc);
    KXOP_Preview(&surface, &params, &columnCapacity);
  }
  GdiFlush();

  int dark = 0;
  const auto* pixel = static_cast<const unsigned char*>(bits);
  for (int i = 0; i < width * height; ++i, pixel += 4)
    if (pixel[0] + pixel[1] + pixel[2] < 3 * 128) ++dark;
  const bool saved = WriteBmp(path, info.bmiHeader, bits);
  SelectObject(dc, previous);
  DeleteObject(bitmap);
  DeleteDC(dc);

  std::printf("text sheet previewed on %dx%d pixels: %d dark, column capacity %d%s%s\n", width,
              height, dark, static_cast<int>(columnCapacity), saved ? ", written to " : "",
              saved ? path : "");
  return dark > 0 && saved ? 0 : 1;
}

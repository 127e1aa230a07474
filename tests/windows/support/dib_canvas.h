#ifndef OUTPUT_PRINT_TESTS_DIB_CANVAS_H
#define OUTPUT_PRINT_TESTS_DIB_CANVAS_H

#include <windows.h>

#include <vector>

// The font behind the face "墨岚砚秀扩展B" in the Wine prefix.
inline constexpr wchar_t kHanaMinBFile[] = L"Z:\\usr\\share\\fonts\\truetype\\hanazono\\HanaMinB.ttf";

// The header of a top-down 32-bit DIB of the size.
BITMAPINFO TopDownDibInfo(int width, int height);
// A top-down 32-bit DIB section of the size, its pixels in bits.
HBITMAP CreateTopDownDib(HDC dc, int width, int height, void** bits);

// A white 32-bit DIB section selected into a memory DC, with a font of the
// face at the pixel height selected too.
class DibCanvas {
 public:
  DibCanvas(int width, int height, const wchar_t* face, int fontHeight);
  DibCanvas(const DibCanvas&) = delete;
  DibCanvas& operator=(const DibCanvas&) = delete;
  ~DibCanvas();

  HDC dc() const { return dc_; }
  void Clear();
  // The pixels, row by row; true where dark.
  std::vector<bool> Ink() const;
  int InkCount() const;
  // Whether GDI chose the font file at path for the face: the sizes match.
  // Wine reports the requested face, not the replacement, by name.
  bool FontIsFile(const wchar_t* path) const;

 private:
  int width_, height_;
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ oldBitmap_;
  void* bits_ = nullptr;
  HFONT font_;
  HGDIOBJ oldFont_;
};

#endif  // OUTPUT_PRINT_TESTS_DIB_CANVAS_H

#ifndef OUTPUT_PRINT_KXOP_REVIEW_CORE_OUTLINE_RASTER_H
#define OUTPUT_PRINT_KXOP_REVIEW_CORE_OUTLINE_RASTER_H

#include <ft2build.h>

#include "glyph_set.h"
#include FT_FREETYPE_H

#include <cstdint>
#include <vector>

// A rectangle of pixels in glyph space: x to the right and y up from the
// glyph's origin, one unit a pixel. A canvas over it has its rows from the
// top.
struct PixelWindow {
  long left = 0;
  long top = 0;
  long width = 0;
  long height = 0;

  long Right() const { return left + width; }
  long Bottom() const { return top - height; }
};

// The smallest window that holds both.
PixelWindow Unite(const PixelWindow& a, const PixelWindow& b);
// The part of window inside limit; empty (zero width) when none.
PixelWindow Clip(const PixelWindow& window, const PixelWindow& limit);
// The pixels that hold every point of glyph scaled by `scale` pixels per
// font unit (curves stay within their points); empty for no contours.
PixelWindow BoundsOf(const suite::Glyph& glyph, double scale);

// Coverage of each pixel, 0 paper to 255 ink, row after row from the top.
struct Canvas {
  PixelWindow window;
  std::vector<uint8_t> coverage;
};

// Renders outlines in the glyph-file form with FreeType's anti-aliasing
// rasterizer and the nonzero winding rule, as the font built of them is
// drawn. One per thread: each has a FreeType library of its own.
class OutlineRasterizer {
 public:
  OutlineRasterizer();
  ~OutlineRasterizer();
  OutlineRasterizer(const OutlineRasterizer&) = delete;
  OutlineRasterizer& operator=(const OutlineRasterizer&) = delete;

  // glyph at `scale` pixels per font unit on a canvas over window, at any
  // size; false when FreeType cannot take the outline (more than 32767
  // points or contours) or fails.
  bool Render(const suite::Glyph& glyph, double scale, const PixelWindow& window, Canvas& canvas);

  // Two canvases for the caller's drawings, kept from call to call: pages
  // of a megabyte are not mapped afresh each time. (Not thread_local: in the
  // mingw build a thread's thread_local objects can be freed before their
  // destructors run as it ends, which corrupts the heap.)
  Canvas& Scratch(int which) { return scratch_[which]; }

 private:
  // The outline scaled and placed with the window's lower left at 0, 0.
  bool Place(const suite::Glyph& glyph, double scale, const PixelWindow& window,
             FT_Outline& outline);

  FT_Library library_ = nullptr;
  std::vector<FT_Vector> points_;
  std::vector<char> tags_;
  std::vector<short> contourEnds_;
  Canvas scratch_[2];
};

#endif  // OUTPUT_PRINT_KXOP_REVIEW_CORE_OUTLINE_RASTER_H

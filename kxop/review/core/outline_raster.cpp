/*
 * Works out which pixels a scaled glyph covers and draws it there as 8-bit coverage. Render sizes
 * the canvas, has Place convert the points into FreeType's form, then rasterizes strip by strip.
 * The outline Place hands back points into the rasterizer's own vectors, so it holds only until
 * the next Place.
 */
#include "outline_raster.h"

#include FT_OUTLINE_H

#include <algorithm>
#include <climits>
#include <cmath>

PixelWindow Unite(const PixelWindow& a, const PixelWindow& b) {
  // An empty window is skipped, since its position of 0, 0 would otherwise stretch the result to
  // the origin.
  if (a.width == 0) return b;
  if (b.width == 0) return a;
  const long left = std::min(a.left, b.left);
  const long top = std::max(a.top, b.top);
  return {left, top, std::max(a.Right(), b.Right()) - left, top - std::min(a.Bottom(), b.Bottom())};
}

PixelWindow Clip(const PixelWindow& window, const PixelWindow& limit) {
  const long left = std::max(window.left, limit.left);
  const long right = std::min(window.Right(), limit.Right());
  const long top = std::min(window.top, limit.top);
  const long bottom = std::max(window.Bottom(), limit.Bottom());
  // Windows that merely touch along an edge share no pixel and count as apart.
  if (left >= right || bottom >= top) return {};
  return {left, top, right - left, top - bottom};
}

PixelWindow BoundsOf(const suite::Glyph& glyph, double scale) {
  double left = 0, right = 0, bottom = 0, top = 0;
  bool first = true;
  for (const suite::Contour& contour : glyph.contours) {
    for (const suite::Point& p : contour) {
      const double x = p.x * scale;
      const double y = p.y * scale;
      left = first ? x : std::min(left, x);
      right = first ? x : std::max(right, x);
      bottom = first ? y : std::min(bottom, y);
      top = first ? y : std::max(top, y);
      first = false;
    }
  }
  if (first) return {};
  const long l = static_cast<long>(std::floor(left));
  const long t = static_cast<long>(std::ceil(top));
  // The extra pixel gives a point lying exactly on a boundary a pixel of its own: x from 2.3 to
  // 7.0 gives left 2 and width 6, columns 2 to 7. It also keeps the width above zero for a single
  // point.
  return {l, t, static_cast<long>(std::ceil(right)) - l + 1,
          t - static_cast<long>(std::floor(bottom)) + 1};
}

OutlineRasterizer::OutlineRasterizer() {
  if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
}

OutlineRasterizer::~OutlineRasterizer() {
  if (library_ != nullptr) FT_Done_FreeType(library_);
}

bool OutlineRasterizer::Place(const suite::Glyph& glyph, double scale, const PixelWindow& window,
                              FT_Outline& outline) {
  points_.clear();
  tags_.clear();
  contourEnds_.clear();
  for (const suite::Contour& contour : glyph.contours) {
    for (const suite::Point& p : contour) {
      // 26.6 fixed point.
      points_.push_back({std::lround((p.x * scale - window.left) * 64),
                         std::lround((p.y * scale - window.Bottom()) * 64)});
      tags_.push_back(p.onCurve ? FT_CURVE_TAG_ON : FT_CURVE_TAG_CONIC);
    }
    // Checked before the narrowing to short below, which larger counts would not survive.
    if (points_.size() > SHRT_MAX || contourEnds_.size() >= SHRT_MAX) return false;
    contourEnds_.push_back(static_cast<short>(points_.size() - 1));
  }
  outline = FT_Outline{};
  outline.n_contours = static_cast<short>(contourEnds_.size());
  outline.n_points = static_cast<short>(points_.size());
  // The pointers are taken only once the vectors have stopped growing, as a push_back could move
  // their storage.
  outline.points = points_.data();
  outline.tags = tags_.data();
  outline.contours = contourEnds_.data();
  outline.flags = FT_OUTLINE_NONE;
  return true;
}

bool OutlineRasterizer::Render(const suite::Glyph& glyph, double scale, const PixelWindow& window,
                               Canvas& canvas) {
  canvas.window = window;
  // Cleared before anything can fail, so pixels of an earlier drawing never remain, even when this
  // returns false.
  canvas.coverage.assign(static_cast<size_t>(window.width * window.height), 0);
  FT_Outline outline;
  if (library_ == nullptr || window.width > INT_MAX || window.height > INT_MAX ||
      !Place(glyph, scale, window, outline)) {
    return false;
  }
  if (outline.n_contours == 0 || window.width == 0 || window.height == 0) return true;
  // FreeType's grey rasterizer has room for about 650 cells in a row, so
  // it draws strips narrower than that, each straight into the canvas.
  constexpr long kStripWidth = 256;
  for (long left = 0; left < window.width; left += kStripWidth) {
    FT_Bitmap strip{};
    strip.rows = static_cast<unsigned>(window.height);
    strip.width = static_cast<unsigned>(std::min(kStripWidth, window.width - left));
    // The pitch is the whole canvas's width, not the strip's, so each strip row steps to the same
    // columns of the next canvas row.
    strip.pitch = static_cast<int>(window.width);
    strip.buffer = canvas.coverage.data() + left;
    strip.num_grays = 256;
    strip.pixel_mode = FT_PIXEL_MODE_GRAY;
    // The shifts add up, in 64ths of a pixel: a window 600 wide is drawn as strips of 256, 256 and
    // 88 pixels, with the outline moved left by 0, 256 and 512 in total.
    FT_Outline_Translate(&outline, left == 0 ? 0 : -kStripWidth * 64, 0);
    if (FT_Outline_Get_Bitmap(library_, &outline, &strip) != 0) return false;
  }
  return true;
}

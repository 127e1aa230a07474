/*
 * Reduces a glyph to the few numbers that decide its spacing, carries them into another em, and
 * boils two sets down to one difference. MetricsOf leaves the vertical part unset; the other two
 * handle it only where it is present.
 */
#include "glyph_metrics.h"

#include <algorithm>
#include <cstdlib>

GlyphMetrics MetricsOf(const suite::Glyph& glyph) {
  GlyphMetrics metrics;
  metrics.advance = glyph.advance;
  bool first = true;
  int left = 0, right = 0;
  for (const suite::Contour& contour : glyph.contours) {
    for (const suite::Point& p : contour) {
      // The first point seeds both extremes, so 0 never counts as one: points from x 50 to 430
      // with advance 500 give bearings 50 and 70.
      left = first ? p.x : std::min(left, static_cast<int>(p.x));
      right = first ? p.x : std::max(right, static_cast<int>(p.x));
      first = false;
    }
  }
  if (!first) {
    metrics.left = left;
    metrics.right = glyph.advance - right;
  }
  return metrics;
}

GlyphMetrics ScaledMetrics(const GlyphMetrics& metrics, uint16_t fromEm, uint16_t toEm) {
  if (fromEm == toEm) return metrics;
  GlyphMetrics scaled;
  scaled.advance = suite::scaleAdvanceToEm(static_cast<uint16_t>(metrics.advance), fromEm, toEm);
  scaled.left = suite::scaleToEm(metrics.left, fromEm, toEm);
  scaled.right = suite::scaleToEm(metrics.right, fromEm, toEm);
  if (metrics.vertical) {
    scaled.vertical = VerticalMetrics{
        suite::scaleAdvanceToEm(static_cast<uint16_t>(metrics.vertical->advance), fromEm, toEm),
        suite::scaleToEm(metrics.vertical->origin, fromEm, toEm)};
  }
  return scaled;
}

int SpacingChange(const GlyphMetrics& before, const GlyphMetrics& after) {
  // Side bearings stay out of the result.
  int largest = std::abs(after.advance - before.advance);
  if (before.vertical && after.vertical) {
    largest = std::max({largest, std::abs(after.vertical->advance - before.vertical->advance),
                        std::abs(after.vertical->origin - before.vertical->origin)});
  }
  return largest;
}

#ifndef OUTPUT_PRINT_KXOP_REVIEW_CORE_GLYPH_METRICS_H
#define OUTPUT_PRINT_KXOP_REVIEW_CORE_GLYPH_METRICS_H

#include <cstdint>
#include <optional>

#include "glyph_set.h"

// How a glyph sets in vertical text: its advance down the column and the
// height of its vertical origin above the baseline (the top of its outline
// plus its top side bearing), in font units.
struct VerticalMetrics {
  int advance = 0;
  int origin = 0;

  bool operator==(const VerticalMetrics& other) const {
    return advance == other.advance && origin == other.origin;
  }
};

// How a glyph sets in a line, in font units: its advance, its left side
// bearing (the leftmost point of its outline, where a font's horizontal
// metrics place it) and its right side bearing (the advance less the
// rightmost point). A glyph without contours has both bearings 0.
struct GlyphMetrics {
  int advance = 0;
  int left = 0;
  int right = 0;
  std::optional<VerticalMetrics> vertical;  // only of fonts with vertical metrics
};

GlyphMetrics MetricsOf(const suite::Glyph& glyph);

// The metrics in another em, each value rounded as a glyph file rounds it.
GlyphMetrics ScaledMetrics(const GlyphMetrics& metrics, uint16_t fromEm, uint16_t toEm);

// The largest difference between two glyphs' advances and vertical metrics
// (when both have them), of one em, in font units: what moves the glyphs
// after them.
int SpacingChange(const GlyphMetrics& before, const GlyphMetrics& after);

#endif  // OUTPUT_PRINT_KXOP_REVIEW_CORE_GLYPH_METRICS_H

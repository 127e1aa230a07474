#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "code_selection.h"
#include "glyph_set.h"
#include "glyph_version.h"
#include "outline_raster.h"

namespace review {

// Glyphs are drawn for comparison at the printer's 600 dpi and 120 points:
// 1000 pixels per em, a pixel per unit of a 1000-unit em.
constexpr int kProofingPixelsPerEm = 1000;
// A glyph whose outline differs counts as changed when more pixels than
// this differ at the proofing size. Outlines written otherwise that draw the
// same shape (contours in another order or starting elsewhere, lines and
// curves split) differ in none; an on-curve point of a 1000-unit em moved by
// one unit, where that changes a pixel at all, in more than 2 but for 0.3% of
// the moves in a Hei and 1.5% in a Ming (review/README.md).
constexpr int kDefaultThreshold = 2;

// How two drawings of a glyph differ: the pixels whose coverage differs by
// more than an eighth, and the smallest window that holds them (in glyph
// space at the drawing's size; empty when none does).
struct PixelDifference {
  int pixels = 0;
  PixelWindow area;
};

// The glyphs drawn at pixelsPerEm pixels per em of each one's own font,
// their origins one on the other, within a window of three em around the
// origin; nullopt when either cannot be drawn.
std::optional<PixelDifference> differingPixels(const suite::Glyph& before, uint16_t beforeEm,
                                               const suite::Glyph& after, uint16_t afterEm,
                                               int pixelsPerEm, OutlineRasterizer& rasterizer);

struct ComparisonSettings {
  int threshold = kDefaultThreshold;
  int pixelsPerEm = kProofingPixelsPerEm;
  unsigned threads = 0;  // 0: one per processor
};

struct ChangedGlyph {
  uint32_t code = 0;
  PixelDifference difference;  // at settings.pixelsPerEm
  suite::Glyph before;
  suite::Glyph after;
};

struct UncomparableGlyph {
  uint32_t code = 0;
  std::string reason;
};

// What two versions of a font have and how their glyphs differ, over the
// codes of a selection; every list is in code order.
struct Comparison {
  std::vector<uint32_t> onlyBefore;
  std::vector<uint32_t> onlyAfter;
  std::vector<ChangedGlyph> changed;
  std::vector<uint32_t> unchanged;
  // Unchanged codes whose outlines differ, drawn within the threshold.
  std::vector<uint32_t> drawnAlike;
  std::vector<UncomparableGlyph> uncomparable;
  uint16_t beforeEm = 0;
  uint16_t afterEm = 0;
  int pixelsPerEm = 0;  // of the differences
};

// Compares every code of the selection that both versions map: equal
// outlines (contours and points, at one em) are unchanged, others are drawn
// and changed when more than settings.threshold pixels differ.
Comparison compareVersions(const GlyphVersion& before, const GlyphVersion& after,
                           const CodeSelection& selection, const ComparisonSettings& settings = {});

}  // namespace review

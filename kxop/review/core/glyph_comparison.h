#ifndef OUTPUT_PRINT_KXOP_REVIEW_CORE_GLYPH_COMPARISON_H
#define OUTPUT_PRINT_KXOP_REVIEW_CORE_GLYPH_COMPARISON_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "code_selection.h"
#include "glyph_metrics.h"
#include "glyph_set.h"
#include "glyph_version.h"
#include "outline_raster.h"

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
// The differing area sums every pixel's difference of coverage, in pixels.
struct PixelDifference {
  int pixels = 0;
  PixelWindow area;
  double differingArea = 0;
};

// The glyphs drawn at pixelsPerEm pixels per em of each one's own font,
// their origins one on the other, within a window of three em around the
// origin; nullopt when either cannot be drawn.
std::optional<PixelDifference> DifferingPixels(const suite::Glyph& before, uint16_t beforeEm,
                                               const suite::Glyph& after, uint16_t afterEm,
                                               int pixelsPerEm, OutlineRasterizer& rasterizer);

struct ComparisonSettings {
  int threshold = kDefaultThreshold;
  // A change smaller than this many font units (of the new version's em)
  // does not count: outlines that lie closer, metrics that differ less.
  double minChange = 0;
  int pixelsPerEm = kProofingPixelsPerEm;
  unsigned threads = 0;  // 0: one per processor
};

// What changed at a code both versions map. An outline moved sideways as a
// whole, the same shape, has changed its side bearings only; the bearings
// of an outline that changed shape follow from it and are not told apart.
enum class ChangeKind {
  Outline,            // the shape
  Metrics,            // the advance, the side bearings or the vertical metrics
  OutlineAndMetrics,  // the shape and the advance or the vertical metrics
  SwappedWith,        // each of two codes has the other's old glyph
  MovedFrom,          // the code has the old glyph of `partner`, which has it no more
};

struct ChangedGlyph {
  uint32_t code = 0;
  PixelDifference difference;  // at settings.pixelsPerEm, the origins one on the other
  suite::Glyph before;
  suite::Glyph after;
  ChangeKind kind = ChangeKind::Outline;
  uint32_t partner = 0;        // of SwappedWith and MovedFrom
  GlyphMetrics beforeMetrics;  // in the old version's em
  GlyphMetrics afterMetrics;
  // How far the outline moved sideways, the same shape, in units of the new
  // version's em: the change of its left side bearing.
  int shift = 0;
  // The largest distance between the outlines where they are drawn
  // differently, in tenths of a unit of the new version's em (0 when only
  // metrics changed), and the area where they differ, in thousandths of the
  // em square.
  double distance = 0;
  double perMille = 0;

  // How much it changed, in units of the new version's em: the larger of
  // the outlines' distance and the metrics' largest change.
  double Size(uint16_t beforeEm, uint16_t afterEm) const;
};

// A code only the new version maps whose glyph is the old glyph of a code
// that has it no more.
struct MovedGlyph {
  uint32_t code = 0;
  uint32_t from = 0;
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
  std::vector<MovedGlyph> addedFrom;  // of onlyAfter
  // The glyphs of onlyBefore and of onlyAfter that could be read.
  std::vector<suite::Glyph> removed;
  std::vector<suite::Glyph> added;
  std::vector<ChangedGlyph> changed;
  std::vector<uint32_t> unchanged;
  // Unchanged codes whose outlines differ, drawn within the threshold.
  std::vector<uint32_t> drawnAlike;
  // Unchanged codes of fonts that map them to another glyph than before.
  std::vector<uint32_t> reencoded;
  // Unchanged codes whose change is smaller than settings.minChange.
  std::vector<uint32_t> belowMinChange;
  std::vector<UncomparableGlyph> uncomparable;
  uint16_t beforeEm = 0;
  uint16_t afterEm = 0;
  int pixelsPerEm = 0;  // of the differences
};

// Compares every code of the selection that both versions map: equal
// outlines (contours and points, at one em) are the same shape; others are
// drawn, and differ in shape when more than settings.threshold pixels
// differ, both at their origins and with the old one moved sideways to the
// new one's left side bearing. Metrics are compared in the new version's
// em. Glyphs that changed shape, and glyphs only in NEW, are looked for
// among the old glyphs of other codes (of one em, by their bounds and then
// by drawing).
Comparison CompareVersions(const GlyphVersion& before, const GlyphVersion& after,
                           const CodeSelection& selection, const ComparisonSettings& settings = {});

#endif  // OUTPUT_PRINT_KXOP_REVIEW_CORE_GLYPH_COMPARISON_H

/*
 * Finds changed and added glyphs that are really the old glyph of another code. findMoves gathers
 * the old glyphs that were replaced or removed, looks up each new shape among them, first by
 * bounds and then by drawing both, and records the code it came from. Run it once per comparison:
 * it overwrites the kinds that shapeChanged reads and appends to addedFrom.
 */
#include "glyph_moves.h"

#include <array>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace review {

namespace {

using Bounds = std::array<int, 4>;

// The box takes in off-curve points too, so it may be larger than the drawn shape. A glyph without
// points has none, and so is neither kept as lost nor given a source.
std::optional<Bounds> boundsOf(const suite::Glyph& glyph) {
  std::optional<Bounds> bounds;
  for (const suite::Contour& contour : glyph.contours) {
    for (const suite::Point& p : contour) {
      if (!bounds) bounds = Bounds{p.x, p.y, p.x, p.y};
      *bounds = {std::min<int>((*bounds)[0], p.x), std::min<int>((*bounds)[1], p.y),
                 std::max<int>((*bounds)[2], p.x), std::max<int>((*bounds)[3], p.y)};
    }
  }
  return bounds;
}

bool shapeChanged(const ChangedGlyph& glyph) {
  return glyph.kind == ChangeKind::Outline || glyph.kind == ChangeKind::OutlineAndMetrics;
}

// The old glyphs that left their codes, by their bounds.
class LostGlyphs {
 public:
  // Keeps a pointer, not a copy, so the lists the glyphs sit in must not grow or shrink while this
  // object is in use.
  void add(const suite::Glyph& glyph) {
    if (const std::optional<Bounds> bounds = boundsOf(glyph)) byBounds_[*bounds].push_back(&glyph);
  }

  // The code of a lost glyph other than `glyph`'s own that draws as it does.
  std::optional<uint32_t> sourceOf(const suite::Glyph& glyph, const Comparison& comparison,
                                   int threshold, OutlineRasterizer& rasterizer) const {
    const std::optional<Bounds> bounds = boundsOf(glyph);
    if (!bounds) return std::nullopt;
    // Only old glyphs with exactly the same bounds are drawn, which spares a drawing for every
    // pair.
    const auto found = byBounds_.find(*bounds);
    if (found == byBounds_.end()) return std::nullopt;
    for (const suite::Glyph* old : found->second) {
      if (old->code == glyph.code) continue;
      const std::optional<PixelDifference> difference = differingPixels(
          *old, comparison.beforeEm, glyph, comparison.afterEm, comparison.pixelsPerEm, rasterizer);
      if (difference && difference->pixels <= threshold) return old->code;
    }
    return std::nullopt;
  }

 private:
  std::map<Bounds, std::vector<const suite::Glyph*>> byBounds_;
};

}  // namespace

void findMoves(Comparison& comparison, int threshold) {
  LostGlyphs lost;
  for (const ChangedGlyph& glyph : comparison.changed)
    if (shapeChanged(glyph)) lost.add(glyph.before);
  for (const suite::Glyph& glyph : comparison.removed) lost.add(glyph);

  OutlineRasterizer rasterizer;
  std::unordered_map<uint32_t, uint32_t> sources;  // changed code: the code it took its glyph of
  for (const ChangedGlyph& glyph : comparison.changed) {
    if (!shapeChanged(glyph)) continue;
    if (const std::optional<uint32_t> source =
            lost.sourceOf(glyph.after, comparison, threshold, rasterizer)) {
      sources[glyph.code] = *source;
    }
  }
  // A pass of its own, because telling a swap needs the sources of all changed codes. If A came
  // from B and B from A, both are SwappedWith; if A came from B but B from C, A is MovedFrom.
  for (ChangedGlyph& glyph : comparison.changed) {
    const auto source = sources.find(glyph.code);
    if (source == sources.end()) continue;
    const auto back = sources.find(source->second);
    const bool swapped = back != sources.end() && back->second == glyph.code;
    glyph.kind = swapped ? ChangeKind::SwappedWith : ChangeKind::MovedFrom;
    glyph.partner = source->second;
  }
  for (const suite::Glyph& glyph : comparison.added) {
    if (const std::optional<uint32_t> source =
            lost.sourceOf(glyph, comparison, threshold, rasterizer)) {
      comparison.addedFrom.push_back({glyph.code, *source});
    }
  }
}

}  // namespace review

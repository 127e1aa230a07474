#include "glyph_moves.h"

#include <array>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

// The bounds of a glyph's points and how many there are: a glyph moved to
// another code keeps them, whatever order its contours come in.
using Bounds = std::array<size_t, 5>;

std::optional<Bounds> BoundsOf(const suite::Glyph& glyph) {
  std::optional<std::array<int, 4>> box;
  size_t points = 0;
  for (const suite::Contour& contour : glyph.contours) {
    points += contour.size();
    for (const suite::Point& p : contour) {
      if (!box) box = std::array<int, 4>{p.x, p.y, p.x, p.y};
      *box = {std::min<int>((*box)[0], p.x), std::min<int>((*box)[1], p.y),
              std::max<int>((*box)[2], p.x), std::max<int>((*box)[3], p.y)};
    }
  }
  if (!box) return std::nullopt;
  // Coordinates are 16-bit: each fits a size_t shifted clear of its sign.
  const auto key = [](int v) { return static_cast<size_t>(v + 32768); };
  return Bounds{key((*box)[0]), key((*box)[1]), key((*box)[2]), key((*box)[3]), points};
}

bool ShapeChanged(const ChangedGlyph& glyph) {
  return glyph.kind == ChangeKind::Outline || glyph.kind == ChangeKind::OutlineAndMetrics;
}

// The old glyphs that left their codes, by their bounds and points.
class LostGlyphs {
 public:
  void Add(const suite::Glyph& glyph) {
    if (const std::optional<Bounds> bounds = BoundsOf(glyph)) byBounds_[*bounds].push_back(&glyph);
  }

  // The code of a lost glyph other than `glyph`'s own that draws as it does.
  std::optional<uint32_t> SourceOf(const suite::Glyph& glyph, const Comparison& comparison,
                                   int threshold, OutlineRasterizer& rasterizer) const {
    const std::optional<Bounds> bounds = BoundsOf(glyph);
    if (!bounds) return std::nullopt;
    const auto found = byBounds_.find(*bounds);
    if (found == byBounds_.end()) return std::nullopt;
    for (const suite::Glyph* old : found->second) {
      if (old->code == glyph.code) continue;
      const std::optional<PixelDifference> difference = DifferingPixels(
          *old, comparison.beforeEm, glyph, comparison.afterEm, comparison.pixelsPerEm, rasterizer);
      if (difference && difference->pixels <= threshold) return old->code;
    }
    return std::nullopt;
  }

 private:
  std::map<Bounds, std::vector<const suite::Glyph*>> byBounds_;
};

}  // namespace

void FindMoves(Comparison& comparison, int threshold) {
  LostGlyphs lost;
  for (const ChangedGlyph& glyph : comparison.changed)
    if (ShapeChanged(glyph)) lost.Add(glyph.before);
  for (const suite::Glyph& glyph : comparison.removed) lost.Add(glyph);

  OutlineRasterizer rasterizer;
  std::unordered_map<uint32_t, uint32_t> sources;  // changed code: the code it took its glyph of
  for (const ChangedGlyph& glyph : comparison.changed) {
    if (!ShapeChanged(glyph)) continue;
    if (const std::optional<uint32_t> source =
            lost.SourceOf(glyph.after, comparison, threshold, rasterizer)) {
      sources[glyph.code] = *source;
    }
  }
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
            lost.SourceOf(glyph, comparison, threshold, rasterizer)) {
      comparison.addedFrom.push_back({glyph.code, *source});
    }
  }
}

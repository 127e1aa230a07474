// threshold_survey FONT [PIXELS_PER_EM] [GLYPHS] [EM]
// Measures what the changed-glyph finder's pixel threshold has to tell
// apart, on real glyphs made into a 1000-unit em: how many pixels differ
// when one point moves by one unit (each point, each of four directions),
// and when an outline is only written differently (contours starting
// elsewhere or in another order, straight lines split, implied on-curve
// points left out, the font re-encoded with cubic curves, or with another
// em). Glyphs: the first GLYPHS hanzi of GB 2312 the font maps, else of the
// font's own codes (default 100), rounded to an em of EM units (default
// 1000; 0 keeps the font's own).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "coverage.h"
#include "cubic_to_quadratic.h"
#include "glyph_comparison.h"
#include "glyph_version.h"
#include "outline_extractor.h"
#include "outline_raster.h"

namespace {

using suite::Contour;
using suite::Glyph;
using suite::Point;

int16_t Scaled(int value, double factor) {
  return static_cast<int16_t>(std::lround(value * factor));
}

Glyph ScaledGlyph(const Glyph& glyph, double factor) {
  Glyph out = glyph;
  for (Contour& contour : out.contours) {
    for (Point& p : contour) p = {Scaled(p.x, factor), Scaled(p.y, factor), p.onCurve};
  }
  return out;
}

Glyph StartsRotated(const Glyph& glyph) {
  Glyph out = glyph;
  for (Contour& contour : out.contours) {
    auto next =
        std::find_if(contour.begin() + 1, contour.end(), [](const Point& p) { return p.onCurve; });
    if (next != contour.end()) std::rotate(contour.begin(), next, contour.end());
  }
  return out;
}

Glyph ContoursReversedInOrder(const Glyph& glyph) {
  Glyph out = glyph;
  std::reverse(out.contours.begin(), out.contours.end());
  return out;
}

// A point in the middle of every straight line whose middle is a whole unit.
Glyph StraightLinesSplit(const Glyph& glyph) {
  Glyph out = glyph;
  for (Contour& contour : out.contours) {
    Contour split;
    for (size_t i = 0; i < contour.size(); ++i) {
      const Point& a = contour[i];
      const Point& b = contour[(i + 1) % contour.size()];
      split.push_back(a);
      if (a.onCurve && b.onCurve && (a.x + b.x) % 2 == 0 && (a.y + b.y) % 2 == 0) {
        split.push_back(
            {static_cast<int16_t>((a.x + b.x) / 2), static_cast<int16_t>((a.y + b.y) / 2), true});
      }
    }
    contour = split;
  }
  return out;
}

// The glyph as a CFF font would hold it (each quadratic an exact cubic, its
// points rounded to whole units, implied on-curve points too) and as the
// glyph maker makes it back.
Glyph ThroughCubics(const Glyph& glyph) {
  using glyph_maker::PointF;
  Glyph out = glyph;
  for (Contour& contour : out.contours) {
    const size_t n = contour.size();
    size_t start = 0;
    while (start < n && !contour[start].onCurve) ++start;
    if (start == n) continue;
    const auto at = [&](size_t k) { return contour[(start + k) % n]; };
    const auto whole = [](double x, double y) { return PointF{std::round(x), std::round(y)}; };
    Contour converted{at(0)};
    PointF from{double(at(0).x), double(at(0).y)};
    for (size_t k = 1; k <= n; ++k) {
      const Point p = at(k);
      if (p.onCurve) {
        if (k < n) converted.push_back(p);
        from = {double(p.x), double(p.y)};
        continue;
      }
      const Point next = at(k + 1);
      const PointF to = next.onCurve ? PointF{double(next.x), double(next.y)}
                                     : whole((p.x + next.x) / 2.0, (p.y + next.y) / 2.0);
      const glyph_maker::Cubic cubic{
          from, whole(from.x + (p.x - from.x) * 2 / 3, from.y + (p.y - from.y) * 2 / 3),
          whole(to.x + (p.x - to.x) * 2 / 3, to.y + (p.y - to.y) * 2 / 3), to};
      const auto controls = glyph_maker::quadraticControls(cubic, glyph_maker::kDefaultTolerance);
      if (controls) converted.insert(converted.end(), controls->begin(), controls->end());
      if (!next.onCurve) converted.push_back({int16_t(to.x), int16_t(to.y), true});
      from = to;
    }
    contour = converted;
  }
  return out;
}

// Every quadratic curve split in two at its middle, exactly: coordinates
// times four, in an em four times as large.
Glyph CurvesSplitInTwo(const Glyph& glyph) {
  Glyph out = ScaledGlyph(glyph, 4);
  for (Contour& contour : out.contours) {
    Contour split;
    const size_t n = contour.size();
    for (size_t i = 0; i < n; ++i) {
      const Point& a = contour[(i + n - 1) % n];
      const Point& c = contour[i];
      const Point& b = contour[(i + 1) % n];
      if (c.onCurve || !a.onCurve || !b.onCurve) {
        split.push_back(c);
        continue;
      }
      const auto mid = [](int u, int v) { return static_cast<int16_t>((u + v) / 2); };
      split.push_back({mid(a.x, c.x), mid(a.y, c.y), false});
      split.push_back({static_cast<int16_t>((a.x + 2 * c.x + b.x) / 4),
                       static_cast<int16_t>((a.y + 2 * c.y + b.y) / 4), true});
      split.push_back({mid(c.x, b.x), mid(c.y, b.y), false});
    }
    contour = split;
  }
  return out;
}

// The on-curve points a TrueType font leaves implied (exactly or within half
// a unit between two controls) left out, as a glyph file may hold them.
Glyph ImpliedPointsLeftOut(const Glyph& glyph) {
  Glyph out = glyph;
  for (Contour& contour : out.contours) {
    Contour kept;
    const size_t n = contour.size();
    for (size_t i = 0; i < n; ++i) {
      const Point& before = contour[(i + n - 1) % n];
      const Point& p = contour[i];
      const Point& after = contour[(i + 1) % n];
      const bool implied = p.onCurve && !before.onCurve && !after.onCurve &&
                           std::abs(2 * p.x - before.x - after.x) <= 1 &&
                           std::abs(2 * p.y - before.y - after.y) <= 1;
      if (!implied) kept.push_back(p);
    }
    contour = kept;
  }
  return out;
}

struct Tally {
  std::vector<int> counts;
  void Add(int pixels) { counts.push_back(pixels); }
  void Print(const char* name) {
    std::sort(counts.begin(), counts.end());
    const auto at = [&](double q) {
      return counts[std::min(counts.size() - 1, size_t(q * counts.size()))];
    };
    std::printf("%-34s %7zu  min %5d  1%% %5d  5%% %5d  median %5d  max %6d |", name, counts.size(),
                counts.front(), at(0.01), at(0.05), at(0.5), counts.back());
    for (int limit : {0, 2, 4, 8, 16, 32}) {
      const size_t within = std::upper_bound(counts.begin(), counts.end(), limit) - counts.begin();
      std::printf("  <=%d %5.1f%%", limit, 100.0 * within / counts.size());
    }
    std::printf("\n");
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: threshold_survey FONT [PIXELS_PER_EM] [GLYPHS] [EM]\n");
    return 2;
  }
  const int ppem = argc > 2 ? std::atoi(argv[2]) : kProofingPixelsPerEm;
  const size_t wanted = argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 100;
  std::string error;
  const std::optional<GlyphVersion> version = GlyphVersion::Open(argv[1], 0, error);
  if (!version) {
    std::fprintf(stderr, "threshold_survey: %s\n", error.c_str());
    return 1;
  }
  const long asked = argc > 4 ? std::strtol(argv[4], nullptr, 10) : 1000;
  const uint16_t em = asked > 0 ? static_cast<uint16_t>(asked) : version->unitsPerEm();
  const double toEm = static_cast<double>(em) / version->unitsPerEm();
  std::vector<Glyph> glyphs;
  // GB 2312's hanzi, or for a font without them its own codes.
  std::vector<uint32_t> codes = BuiltInRepertoire("gb2312")->codes;
  if (CoverageOf(version->codes(), codes).mapped == 0) codes = version->codes();
  for (uint32_t code : codes) {
    Glyph glyph;
    if (glyphs.size() == wanted) break;
    if (!std::binary_search(version->codes().begin(), version->codes().end(), code)) continue;
    if (!version->GlyphOf(code, glyph)) glyphs.push_back(ScaledGlyph(glyph, toEm));
  }
  OutlineRasterizer rasterizer;
  const auto pixels = [&](const Glyph& a, const Glyph& b, uint16_t bEm = 0, uint16_t aEm = 0) {
    return DifferingPixels(a, aEm == 0 ? em : aEm, b, bEm == 0 ? em : bEm, ppem, rasterizer)
        .value_or(PixelDifference{-1, {}})
        .pixels;
  };
  Tally onCurve, offCurve;
  std::map<std::string, Tally> noise;
  const std::vector<std::pair<const char*, std::function<Glyph(const Glyph&)>>> rewrites{
      {"contours start elsewhere", StartsRotated},
      {"contours in another order", ContoursReversedInOrder},
      {"straight lines split", StraightLinesSplit},
      {"through CFF cubics (rounded)", ThroughCubics},
      {"implied on-curve points left out", ImpliedPointsLeftOut},
  };
  for (const Glyph& glyph : glyphs) {
    for (size_t c = 0; c < glyph.contours.size(); ++c) {
      for (size_t p = 0; p < glyph.contours[c].size(); ++p) {
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          Glyph moved = glyph;
          moved.contours[c][p].x = static_cast<int16_t>(moved.contours[c][p].x + dx);
          moved.contours[c][p].y = static_cast<int16_t>(moved.contours[c][p].y + dy);
          (glyph.contours[c][p].onCurve ? onCurve : offCurve).Add(pixels(glyph, moved));
        }
      }
    }
    for (const auto& [name, rewrite] : rewrites) noise[name].Add(pixels(glyph, rewrite(glyph)));
    noise["curves split in two"].Add(
        pixels(ScaledGlyph(glyph, 4), CurvesSplitInTwo(glyph), 4 * em, 4 * em));
    for (const uint16_t other : {uint16_t(1000), uint16_t(1024), uint16_t(2048)}) {
      if (other == em) continue;
      const std::string name = "em " + std::to_string(other) + " (rounded)";
      noise[name].Add(pixels(glyph, ScaledGlyph(glyph, double(other) / em), other));
    }
  }
  std::printf("%s: %zu glyphs at %d units per em, drawn at %d pixels per em\n", argv[1],
              glyphs.size(), em, ppem);
  onCurve.Print("on-curve point moved 1 unit");
  offCurve.Print("off-curve point moved 1 unit");
  for (auto& [name, tally] : noise) tally.Print(name.c_str());
  return 0;
}

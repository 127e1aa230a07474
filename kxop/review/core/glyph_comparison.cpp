/*
 * Compares two versions of a font code by code. CompareVersions splits the selected codes into
 * those of one version and those of both, reads the glyphs, and sends only the pairs whose
 * outlines may differ to CompareOutlines, which runs on several threads and draws them through
 * DifferingPixels. One last pass in code order weighs shape and metrics against the settings and
 * sorts each common code into changed, unchanged or uncomparable. Results travel in arrays indexed
 * like the list of common codes, so that the threads share no slot.
 */
#include "glyph_comparison.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <thread>

#include "glyph_moves.h"
#include "outline_distance.h"

namespace {

// An eighth of full coverage. FreeType draws one shape written two ways (a
// curve split in two is flattened otherwise) a sixteenth apart here and
// there, never an eighth in the survey; an edge moved an eighth of a pixel
// passes it.
constexpr int kCoverageStep = 32;

// Four arrays that run parallel to the codes they were read for. A set error means the glyph at
// that index could not be read and must not be used.
struct Extracted {
  std::vector<suite::Glyph> glyphs;
  std::vector<std::optional<std::string>> errors;
  std::vector<std::optional<VerticalMetrics>> vertical;
  std::vector<std::optional<uint32_t>> indices;
};

// Vertical origins come from the VORG tables when both versions have one.
struct VerticalSource {
  bool metrics = false;
  bool origins = false;
};

Extracted ExtractAll(const GlyphVersion& version, const std::vector<uint32_t>& codes,
                     VerticalSource vertical) {
  Extracted out;
  out.glyphs.resize(codes.size());
  out.errors.resize(codes.size());
  out.vertical.resize(codes.size());
  out.indices.resize(codes.size());
  for (size_t i = 0; i < codes.size(); ++i) {
    out.errors[i] = version.GlyphOf(codes[i], out.glyphs[i]);
    if (vertical.metrics) out.vertical[i] = version.VerticalMetricsOf(codes[i], vertical.origins);
    out.indices[i] = version.GlyphIndex(codes[i]);
  }
  return out;
}

// The glyphs that could be read.
std::vector<suite::Glyph> ReadGlyphs(Extracted extracted) {
  // Leaves out failed glyphs, so the result can be shorter than the code list and its indices no
  // longer match it.
  std::vector<suite::Glyph> glyphs;
  for (size_t i = 0; i < extracted.glyphs.size(); ++i)
    if (!extracted.errors[i]) glyphs.push_back(std::move(extracted.glyphs[i]));
  return glyphs;
}

GlyphMetrics MetricsAt(const Extracted& extracted, size_t i) {
  GlyphMetrics metrics = MetricsOf(extracted.glyphs[i]);
  metrics.vertical = extracted.vertical[i];
  return metrics;
}

// How a glyph's outline compares: drawn at the origins, and, when that
// differs, with the old one moved sideways onto the new one's left side.
struct OutlineComparison {
  // Empty when the outlines could not be drawn; the other fields then say nothing.
  std::optional<PixelDifference> atOrigin;
  bool sameShape = false;
  int shift = 0;  // units of the new em the old outline was moved by to match
  double distance = 0;
};

suite::Glyph MovedSideways(suite::Glyph glyph, int dx) {
  for (suite::Contour& contour : glyph.contours)
    for (suite::Point& p : contour) p.x = static_cast<int16_t>(p.x + dx);
  return glyph;
}

// Whether the points of both span the same width and the same heights, as
// an outline moved sideways as a whole does (within a unit of rounding
// between two ems).
bool SameExtent(const suite::Glyph& before, uint16_t beforeEm, const suite::Glyph& after,
                uint16_t afterEm) {
  const auto extent = [](const suite::Glyph& glyph, double scale) {
    std::array<double, 3> e{};  // width, bottom, top
    double left = 0;
    bool first = true;
    for (const suite::Contour& contour : glyph.contours) {
      for (const suite::Point& p : contour) {
        const double x = p.x * scale, y = p.y * scale;
        if (first) {
          left = x;
          e = {x, y, y};
        }
        left = std::min(left, x);
        e = {std::max(e[0], x), std::min(e[1], y), std::max(e[2], y)};
        first = false;
      }
    }
    e[0] -= left;
    return e;
  };
  // The old glyph is measured in the new em: from 1000 to 2000 units, a width of 500 becomes 1000.
  const std::array<double, 3> a = extent(before, static_cast<double>(afterEm) / beforeEm);
  const std::array<double, 3> b = extent(after, 1);
  const double tolerance = beforeEm == afterEm ? 0 : 1;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::abs(a[i] - b[i]) > tolerance) return false;
  return true;
}

// Glyphs are drawn within three em around the origin.
PixelWindow DrawingLimit(int pixelsPerEm) {
  // Left, top, width and height, with y pointing up: at 1000 pixels per em x runs from -1000 to
  // 2000 and y from 2000 down to -1000.
  return {-pixelsPerEm, 2L * pixelsPerEm, 3L * pixelsPerEm, 3L * pixelsPerEm};
}

PixelWindow Widened(const PixelWindow& window) {
  return {window.left - 1, window.top + 1, window.width + 2, window.height + 2};
}

// Tries the cheapest answer first: drawn at the origins, then with the old outline moved sideways,
// and only for a real change of shape the distance between the outlines. Sizes in the result are
// in the new em.
OutlineComparison CompareOutlines(const suite::Glyph& before, uint16_t beforeEm,
                                  const suite::Glyph& after, uint16_t afterEm,
                                  const ComparisonSettings& settings,
                                  OutlineRasterizer& rasterizer) {
  OutlineComparison outcome;
  outcome.atOrigin =
      DifferingPixels(before, beforeEm, after, afterEm, settings.pixelsPerEm, rasterizer);
  if (!outcome.atOrigin) return outcome;
  if (outcome.atOrigin->pixels <= settings.threshold) {
    outcome.sameShape = true;
    return outcome;
  }
  // The shift is found in the new em and turned back into the old one, in which the old points are
  // written. With ems of 1000 and 2000 and left sides at 50 and 120, the old side scales to 100,
  // shift is 20 and shiftBefore 10.
  const int beforeLeft = suite::scaleToEm(MetricsOf(before).left, beforeEm, afterEm);
  const int shift = MetricsOf(after).left - beforeLeft;
  const int shiftBefore =
      static_cast<int>(std::lround(static_cast<double>(shift) * beforeEm / afterEm));
  // A shift of 0 would only repeat the first drawing, and outlines of unequal extent are no
  // sideways move, so both cases skip the second drawing.
  if (shiftBefore != 0 && SameExtent(before, beforeEm, after, afterEm)) {
    const std::optional<PixelDifference> moved =
        DifferingPixels(MovedSideways(before, shiftBefore), beforeEm, after, afterEm,
                        settings.pixelsPerEm, rasterizer);
    if (moved && moved->pixels <= settings.threshold) {
      outcome.sameShape = true;
      // atOrigin keeps the difference of the unmoved drawings; only the shift records that the
      // shapes match.
      outcome.shift = shift;
      return outcome;
    }
  }
  // In tenths of a unit, as the summary shows it and --min-change takes it.
  const double ppem = settings.pixelsPerEm;
  // Both outlines are scaled to pixels, and the factor afterEm / ppem turns the result into units
  // of the new em: 3 pixels at 1000 per em are 6 units of a 2000-unit em.
  const double distance =
      LargestDistance(before, ppem / beforeEm, after, ppem / afterEm,
                      Widened(outcome.atOrigin->area), DrawingLimit(settings.pixelsPerEm)) *
      afterEm / ppem;
  outcome.distance = std::round(distance * 10) / 10;
  return outcome;
}

// Runs work(i) for every i below count on up to `threads` threads, each
// with a rasterizer of its own.
void ForEachInParallel(size_t count, unsigned threads,
                       const std::function<void(size_t, OutlineRasterizer&)>& work) {
  // hardware_concurrency may return 0 when it cannot tell, hence the floor of one.
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
  threads = static_cast<unsigned>(std::min<size_t>(threads, count));
  std::atomic<size_t> next{0};
  const auto worker = [&] {
    OutlineRasterizer rasterizer;
    // The atomic counter hands each index to exactly one worker, and a thread that draws quick
    // glyphs simply takes more of them.
    for (size_t i = next++; i < count; i = next++) work(i, rasterizer);
  };
  std::vector<std::thread> pool;
  // Starts at 1 because the calling thread works too. With a count of 0 there are no threads and
  // no work; the joins keep the captured references alive until all workers end.
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
  if (threads > 0) worker();
  for (std::thread& thread : pool) thread.join();
}

}  // namespace

std::optional<PixelDifference> DifferingPixels(const suite::Glyph& before, uint16_t beforeEm,
                                               const suite::Glyph& after, uint16_t afterEm,
                                               int pixelsPerEm, OutlineRasterizer& rasterizer) {
  const double beforeScale = static_cast<double>(pixelsPerEm) / beforeEm;
  const double afterScale = static_cast<double>(pixelsPerEm) / afterEm;
  const PixelWindow limit = DrawingLimit(pixelsPerEm);
  // One window for both drawings, so that the same index means the same pixel in either canvas.
  const PixelWindow window =
      Clip(Unite(BoundsOf(before, beforeScale), BoundsOf(after, afterScale)), limit);
  Canvas& a = rasterizer.Scratch(0);
  Canvas& b = rasterizer.Scratch(1);
  if (!rasterizer.Render(before, beforeScale, window, a) ||
      !rasterizer.Render(after, afterScale, window, b)) {
    return std::nullopt;
  }
  PixelDifference difference;
  // Starts inside out, so that the first differing row sets all four edges.
  long left = window.width, right = -1, top = window.height,
       bottom = -1;  // canvas rows and columns
  // A difference of 32 does not count yet, one of 33 does.
  const auto differs = [](uint8_t p, uint8_t q) { return std::abs(p - q) > kCoverageStep; };
  for (long y = 0; y < window.height; ++y) {
    const uint8_t* pa = a.coverage.data() + y * window.width;
    const uint8_t* pb = b.coverage.data() + y * window.width;
    // A plain count first (the compiler makes it vector code); most rows have none.
    int inRow = 0;
    int coverage = 0;
    for (long x = 0; x < window.width; ++x) {
      inRow += differs(pa[x], pb[x]);
      coverage += std::abs(pa[x] - pb[x]);
    }
    // Added before rows are skipped, so faint differences below the step count towards the area
    // too: five pixels that are 51 apart add 1.0.
    difference.differingArea += coverage / 255.0;
    if (inRow == 0) continue;
    // Neither search needs a bound, as the row is known to hold a differing pixel.
    long first = 0, last = window.width - 1;
    while (!differs(pa[first], pb[first])) ++first;
    while (!differs(pa[last], pb[last])) --last;
    difference.pixels += inRow;
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y;
  }
  if (difference.pixels > 0) {
    // Canvas rows count downwards while glyph space points up: row 10 of a window with top 800
    // lies at 790.
    difference.area = {window.left + left, window.top - top, right - left + 1, bottom - top + 1};
  }
  return difference;
}

double ChangedGlyph::Size(uint16_t beforeEm, uint16_t afterEm) const {
  return std::max({distance, static_cast<double>(std::abs(shift)),
                   static_cast<double>(SpacingChange(
                       ScaledMetrics(beforeMetrics, beforeEm, afterEm), afterMetrics))});
}

Comparison CompareVersions(const GlyphVersion& before, const GlyphVersion& after,
                           const CodeSelection& selection, const ComparisonSettings& settings) {
  Comparison result;
  result.beforeEm = before.unitsPerEm();
  result.afterEm = after.unitsPerEm();
  result.pixelsPerEm = settings.pixelsPerEm;
  std::vector<uint32_t> common;
  const std::vector<uint32_t>& a = before.codes();
  const std::vector<uint32_t>& b = after.codes();
  // Merges two ascending code lists. With 41, 42 in the old and 42, 43 in the new version, 41 is
  // only before, 42 common and 43 only after. The indices advance for unselected codes as well, or
  // the loop would not end.
  for (size_t i = 0, j = 0; i < a.size() || j < b.size();) {
    const bool takeA = j == b.size() || (i < a.size() && a[i] <= b[j]);
    const bool takeB = i == a.size() || (j < b.size() && b[j] <= a[i]);
    const uint32_t code = takeA ? a[i] : b[j];
    if (selection.Contains(code)) {
      if (takeA && takeB) {
        common.push_back(code);
      } else {
        (takeA ? result.onlyBefore : result.onlyAfter).push_back(code);
      }
    }
    i += takeA;
    j += takeB;
  }

  // Each version's face reads on a thread of its own.
  const VerticalSource vertical{before.HasVerticalMetrics() && after.HasVerticalMetrics(),
                                before.HasVerticalOrigins() && after.HasVerticalOrigins()};
  Extracted old, removed;
  // Until the join, old and removed belong to this thread and must not be touched outside it.
  std::thread reader([&] {
    old = ExtractAll(before, common, vertical);
    removed = ExtractAll(before, result.onlyBefore, {});
  });
  Extracted now = ExtractAll(after, common, vertical);
  result.added = ReadGlyphs(ExtractAll(after, result.onlyAfter, {}));
  reader.join();
  result.removed = ReadGlyphs(std::move(removed));

  std::vector<size_t> candidates;
  std::vector<std::string> problems(common.size());
  for (size_t i = 0; i < common.size(); ++i) {
    if (old.errors[i] || now.errors[i]) {
      problems[i] = old.errors[i] ? "OLD: " + *old.errors[i] : "NEW: " + *now.errors[i];
    } else if (result.beforeEm != result.afterEm ||
               old.glyphs[i].contours != now.glyphs[i].contours) {
      candidates.push_back(i);
    }
  }
  std::vector<OutlineComparison> outlines(common.size());
  for (OutlineComparison& outline : outlines) {
    // Codes that are not drawn keep this result, no difference and the same shape, so an empty
    // atOrigin later on can only mean a failed drawing.
    outline.atOrigin = PixelDifference();
    outline.sameShape = true;
  }
  ForEachInParallel(candidates.size(), settings.threads,
                    [&](size_t k, OutlineRasterizer& rasterizer) {
                      const size_t i = candidates[k];
                      outlines[i] = CompareOutlines(old.glyphs[i], result.beforeEm, now.glyphs[i],
                                                    result.afterEm, settings, rasterizer);
                    });

  // Candidates were gathered in ascending order, so one cursor is enough to recognise them.
  size_t nextCandidate = 0;
  for (size_t i = 0; i < common.size(); ++i) {
    const bool candidate = nextCandidate < candidates.size() && candidates[nextCandidate] == i;
    nextCandidate += candidate;
    const OutlineComparison& outline = outlines[i];
    if (!outline.atOrigin) problems[i] = "FreeType cannot draw the outlines";
    if (!problems[i].empty()) {
      result.uncomparable.push_back({common[i], problems[i]});
      continue;
    }
    ChangedGlyph glyph;
    glyph.code = common[i];
    glyph.difference = *outline.atOrigin;
    glyph.beforeMetrics = MetricsAt(old, i);
    glyph.afterMetrics = MetricsAt(now, i);
    glyph.shift = outline.shift;
    glyph.distance = outline.distance;
    // An area of 5000 pixels at 1000 pixels per em gives 5 thousandths of the em square.
    glyph.perMille = outline.sameShape
                         ? 0
                         : outline.atOrigin->differingArea * 1000 /
                               (static_cast<double>(settings.pixelsPerEm) * settings.pixelsPerEm);
    const int spacing =
        std::max(std::abs(glyph.shift),
                 SpacingChange(ScaledMetrics(glyph.beforeMetrics, result.beforeEm, result.afterEm),
                               glyph.afterMetrics));
    const bool shapeCounts = !outline.sameShape && glyph.distance >= settings.minChange;
    // The test for more than 0 matters at the default minChange of 0, where identical metrics
    // would otherwise count. With minChange 2, a distance of 1.5 and a spacing change of 3 make a
    // change of metrics only.
    const bool metricsCount = spacing > 0 && spacing >= settings.minChange;
    if (shapeCounts || metricsCount) {
      glyph.kind = !shapeCounts   ? ChangeKind::Metrics
                   : metricsCount ? ChangeKind::OutlineAndMetrics
                                  : ChangeKind::Outline;
      // The outlines are moved out of the arrays, so the metrics had to be taken from them before
      // this point.
      glyph.before = std::move(old.glyphs[i]);
      glyph.after = std::move(now.glyphs[i]);
      result.changed.push_back(std::move(glyph));
      continue;
    }
    result.unchanged.push_back(common[i]);
    // A code goes into at most one of these two lists, while reencoded is decided apart and may
    // name it as well.
    if (!outline.sameShape || spacing > 0) {
      result.belowMinChange.push_back(common[i]);
    } else if (candidate) {
      result.drawnAlike.push_back(common[i]);
    }
    if (old.indices[i] && now.indices[i] && *old.indices[i] != *now.indices[i])
      result.reencoded.push_back(common[i]);
  }
  // Runs last, when the changed, added and removed glyphs are all in place, and only at one em,
  // where outlines of different codes can be compared unscaled.
  if (result.beforeEm == result.afterEm) FindMoves(result, settings.threshold);
  return result;
}

/*
 * Sorts the codes of two font versions into those on one side only, changed, unchanged and not
 * comparable. compareVersions first walks both code lists together, then extracts the common
 * glyphs, and draws only those whose outlines or ems differ, since drawing is the costly part. The
 * drawings run in parallel through differingPixels, but the results are gathered afterwards in one
 * thread, which keeps the lists in code order. The vectors for the common codes share one index,
 * i, from extraction to the final lists.
 */
#include "glyph_comparison.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <thread>

namespace review {

namespace {

// An eighth of full coverage. FreeType draws one shape written two ways (a
// curve split in two is flattened otherwise) a sixteenth apart here and
// there, never an eighth in the survey; an edge moved an eighth of a pixel
// passes it.
constexpr int kCoverageStep = 32;

struct Extracted {
  std::vector<suite::Glyph> glyphs;
  std::vector<std::optional<std::string>> errors;
};

// glyphs[i] and errors[i] belong to codes[i]; an empty error means that the glyph was read.
Extracted extractAll(const GlyphVersion& version, const std::vector<uint32_t>& codes) {
  Extracted out;
  out.glyphs.resize(codes.size());
  out.errors.resize(codes.size());
  for (size_t i = 0; i < codes.size(); ++i) out.errors[i] = version.glyph(codes[i], out.glyphs[i]);
  return out;
}

// Runs work(i) for every i below count on up to `threads` threads, each
// with a rasterizer of its own.
void forEachInParallel(size_t count, unsigned threads,
                       const std::function<void(size_t, OutlineRasterizer&)>& work) {
  // hardware_concurrency may return 0 when the number is unknown, hence the max. The cap below
  // starts no more threads than there are items, and none for a count of 0.
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
  threads = static_cast<unsigned>(std::min<size_t>(threads, count));
  // The shared counter hands each index to exactly one worker, so a slow glyph holds up only the
  // thread that draws it.
  std::atomic<size_t> next{0};
  const auto worker = [&] {
    OutlineRasterizer rasterizer;
    for (size_t i = next++; i < count; i = next++) work(i, rasterizer);
  };
  std::vector<std::thread> pool;
  // Starts at 1 because the calling thread is a worker too. The joins must come before the return,
  // as the workers use this function's locals by reference.
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
  if (threads > 0) worker();
  for (std::thread& thread : pool) thread.join();
}

}  // namespace

std::optional<PixelDifference> differingPixels(const suite::Glyph& before, uint16_t beforeEm,
                                               const suite::Glyph& after, uint16_t afterEm,
                                               int pixelsPerEm, OutlineRasterizer& rasterizer) {
  const double beforeScale = static_cast<double>(pixelsPerEm) / beforeEm;
  const double afterScale = static_cast<double>(pixelsPerEm) / afterEm;
  const PixelWindow limit{-pixelsPerEm, 2L * pixelsPerEm, 3L * pixelsPerEm, 3L * pixelsPerEm};
  // Both glyphs are drawn in this one window, so the same index in the two canvases is the same
  // place in the em.
  const PixelWindow window =
      clip(unite(boundsOf(before, beforeScale), boundsOf(after, afterScale)), limit);
  // Kept from call to call: pages of a megabyte are not mapped afresh each time.
  thread_local Canvas a, b;
  if (!rasterizer.render(before, beforeScale, window, a) ||
      !rasterizer.render(after, afterScale, window, b)) {
    return std::nullopt;
  }
  PixelDifference difference;
  long left = window.width, right = -1, top = window.height,
       bottom = -1;  // canvas rows and columns
  const auto differs = [](uint8_t p, uint8_t q) { return std::abs(p - q) > kCoverageStep; };
  for (long y = 0; y < window.height; ++y) {
    const uint8_t* pa = a.coverage.data() + y * window.width;
    const uint8_t* pb = b.coverage.data() + y * window.width;
    // A plain count first (the compiler makes it vector code); most rows have none.
    int inRow = 0;
    for (long x = 0; x < window.width; ++x) inRow += differs(pa[x], pb[x]);
    if (inRow == 0) continue;
    // The row has at least one differing pixel, so both scans stop without a bounds check.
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
    // Canvas rows count downwards while glyph space counts up, so the row is taken from
    // window.top: with the window's left at -10 and top at 800, columns 12 to 14 from row 5 on
    // give left 2, top 795 and width 3.
    difference.area = {window.left + left, window.top - top, right - left + 1, bottom - top + 1};
  }
  return difference;
}

Comparison compareVersions(const GlyphVersion& before, const GlyphVersion& after,
                           const CodeSelection& selection, const ComparisonSettings& settings) {
  Comparison result;
  result.beforeEm = before.unitsPerEm();
  result.afterEm = after.unitsPerEm();
  result.pixelsPerEm = settings.pixelsPerEm;
  std::vector<uint32_t> common;
  const std::vector<uint32_t>& a = before.codes();
  const std::vector<uint32_t>& b = after.codes();
  // A merge of two lists that must be ascending and without duplicates. With 1, 3 in OLD and 1, 2
  // in NEW, code 1 is taken from both, then 2 from NEW alone, then 3 from OLD alone once NEW has
  // run out.
  for (size_t i = 0, j = 0; i < a.size() || j < b.size();) {
    const bool takeA = j == b.size() || (i < a.size() && a[i] <= b[j]);
    const bool takeB = i == a.size() || (j < b.size() && b[j] <= a[i]);
    const uint32_t code = takeA ? a[i] : b[j];
    if (selection.contains(code)) {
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
  Extracted old;
  std::thread reader([&] { old = extractAll(before, common); });
  const Extracted now = extractAll(after, common);
  reader.join();

  std::vector<size_t> candidates;
  std::vector<std::string> problems(common.size());
  for (size_t i = 0; i < common.size(); ++i) {
    // With different ems even equal coordinates are drawn at different sizes, so every glyph that
    // could be read becomes a candidate. A glyph with a read error is never drawn, and OLD's error
    // is the one reported if both failed.
    if (old.errors[i] || now.errors[i]) {
      problems[i] = old.errors[i] ? "OLD: " + *old.errors[i] : "NEW: " + *now.errors[i];
    } else if (result.beforeEm != result.afterEm ||
               old.glyphs[i].contours != now.glyphs[i].contours) {
      candidates.push_back(i);
    }
  }
  // Starts as zero differing pixels, which stands for the glyphs that are not drawn; nullopt can
  // then only come from a failed drawing.
  std::vector<std::optional<PixelDifference>> differences(common.size(), PixelDifference());
  forEachInParallel(
      candidates.size(), settings.threads, [&](size_t k, OutlineRasterizer& rasterizer) {
        const size_t i = candidates[k];
        // Each job writes only the slot of its own glyph, so no lock is needed.
        differences[i] = differingPixels(old.glyphs[i], result.beforeEm, now.glyphs[i],
                                         result.afterEm, settings.pixelsPerEm, rasterizer);
      });

  size_t nextCandidate = 0;
  for (size_t i = 0; i < common.size(); ++i) {
    // The candidates were added in ascending order, so one cursor is enough to tell whether i was
    // drawn.
    const bool candidate = nextCandidate < candidates.size() && candidates[nextCandidate] == i;
    nextCandidate += candidate;
    if (!differences[i]) problems[i] = "FreeType cannot draw the outlines";
    if (!problems[i].empty()) {
      // Problems are looked at first, since a glyph that failed to read still holds a difference
      // of zero and would pass as unchanged. At a threshold of 2, two differing pixels are
      // unchanged and three are changed.
      result.uncomparable.push_back({common[i], problems[i]});
    } else if (differences[i]->pixels > settings.threshold) {
      result.changed.push_back(
          {common[i], *differences[i], std::move(old.glyphs[i]), std::move(now.glyphs[i])});
    } else {
      result.unchanged.push_back(common[i]);
      if (candidate) result.drawnAlike.push_back(common[i]);
    }
  }
  return result;
}

}  // namespace review

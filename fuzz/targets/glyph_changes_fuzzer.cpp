// The changed-glyph finder over two glyph files from arbitrary bytes (a
// big-endian length, the old file, then the new one). Every code either
// version holds lands in exactly one of the comparison's lists, each in code
// order; a glyph whose shape changed differs in more pixels than the
// threshold, one whose metrics alone changed in none of its outline; moves
// name another code the old version had; and a version compared with itself
// has no change and draws nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

#include "fuzz_check.h"
#include "glyph_comparison.h"
#include "glyph_file.h"

namespace {

std::vector<std::uint32_t> AllCodes(const Comparison& c) {
  std::vector<std::uint32_t> codes = c.onlyBefore;
  codes.insert(codes.end(), c.onlyAfter.begin(), c.onlyAfter.end());
  codes.insert(codes.end(), c.unchanged.begin(), c.unchanged.end());
  for (const ChangedGlyph& glyph : c.changed) codes.push_back(glyph.code);
  for (const UncomparableGlyph& glyph : c.uncomparable) codes.push_back(glyph.code);
  std::sort(codes.begin(), codes.end());
  return codes;
}

std::vector<std::uint32_t> UnionOf(const std::vector<std::uint32_t>& a,
                                   const std::vector<std::uint32_t>& b) {
  std::vector<std::uint32_t> out;
  std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const std::size_t first =
      static_cast<std::size_t>(data[0]) << 24 | data[1] << 16 | data[2] << 8 | data[3];
  if (first > size - 4) return 0;
  std::optional<suite::GlyphSet> before = suite::parseGlyphFile({data + 4, data + 4 + first});
  std::optional<suite::GlyphSet> after = suite::parseGlyphFile({data + 4 + first, data + size});
  if (!before || !after) return 0;
  const GlyphVersion old = GlyphVersion::Of(*before);
  const GlyphVersion now = GlyphVersion::Of(*after);
  ComparisonSettings settings;
  settings.pixelsPerEm = 200;  // small drawings, the same paths
  settings.threads = 1;

  const Comparison c = CompareVersions(old, now, CodeSelection(), settings);
  // Each code once: the union holds no repeats.
  FUZZ_CHECK(AllCodes(c) == UnionOf(old.codes(), now.codes()));
  FUZZ_CHECK(std::is_sorted(c.unchanged.begin(), c.unchanged.end()));
  FUZZ_CHECK(std::includes(c.unchanged.begin(), c.unchanged.end(), c.drawnAlike.begin(),
                           c.drawnAlike.end()));
  const auto hadOld = [&](std::uint32_t code, std::uint32_t other) {
    return code != other && std::binary_search(old.codes().begin(), old.codes().end(), other);
  };
  for (std::size_t i = 0; i < c.changed.size(); ++i) {
    const ChangedGlyph& glyph = c.changed[i];
    if (glyph.kind == ChangeKind::Metrics) {
      FUZZ_CHECK(glyph.distance == 0 && glyph.perMille == 0);
      FUZZ_CHECK(glyph.Size(c.beforeEm, c.afterEm) >= 1);
    } else {
      FUZZ_CHECK(glyph.difference.pixels > settings.threshold);
      FUZZ_CHECK(glyph.difference.area.width > 0 && glyph.difference.area.height > 0);
      FUZZ_CHECK(glyph.distance >= 0 && glyph.perMille > 0);
    }
    if (glyph.kind == ChangeKind::SwappedWith || glyph.kind == ChangeKind::MovedFrom)
      FUZZ_CHECK(hadOld(glyph.code, glyph.partner));
    FUZZ_CHECK(i == 0 || c.changed[i - 1].code < glyph.code);
  }
  for (const MovedGlyph& moved : c.addedFrom) FUZZ_CHECK(hadOld(moved.code, moved.from));

  const Comparison same = CompareVersions(old, old, CodeSelection(), settings);
  FUZZ_CHECK(same.unchanged == old.codes());
  FUZZ_CHECK(same.changed.empty() && same.drawnAlike.empty() && same.uncomparable.empty());
  return 0;
}

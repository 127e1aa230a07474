/*
 * Coverage is how much of a repertoire, a fixed list of characters, a font or glyph file maps. The
 * built-in repertoires are first checked against the library sheet's tables, since the later
 * counts rest on them. A set with known gaps is then written both as a font and as a glyph file,
 * and both must give the same figures. The last test uses small hand-made lists to show how
 * repeats are counted.
 */
#include "coverage.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "file_bytes.h"
#include "font_writer.h"
#include "glyph_file.h"
#include "review_fixtures.h"
#include "sheets/library_repertoires.h"

namespace {

// The repertoires are the library sheet's own tables.
TEST(Coverage, TheBuiltInRepertoiresAreTheLibrarySheets) {
  const struct {
    const char* name;
    int type;
    size_t size;
  } cases[] = {{"gb2312", 0, 6763}, {"7016", 1, 7016}, {"7075", 2, 7075}};
  for (const auto& c : cases) {
    const Repertoire* repertoire = BuiltInRepertoire(c.name);
    ASSERT_NE(repertoire, nullptr) << c.name;
    EXPECT_EQ(repertoire->codes, LibraryRepertoire(c.type)) << c.name;
    EXPECT_EQ(repertoire->codes.size(), c.size) << c.name;
  }
  // An unknown name gives a null pointer, so a caller must check before using the codes.
  EXPECT_EQ(BuiltInRepertoire("gb18030"), nullptr);
  EXPECT_EQ(BuiltInRepertoires().size(), 3u);
}

// A font made (with our own font writer) of the GB 2312 hanzi but three,
// with one code beyond GB 2312 that the extended repertoires hold.
TEST(Coverage, CountsAFontWithKnownGaps) {
  TempDir temp;
  const std::vector<uint32_t>& gb2312 = BuiltInRepertoire("gb2312")->codes;
  // The gaps are the first code, one inside and the last, so a miss at either end of the list
  // would show.
  const std::vector<uint32_t> gaps{gb2312.front(), gb2312[3000], gb2312.back()};
  const std::vector<uint32_t>& extended = BuiltInRepertoire("7075")->codes;
  const uint32_t beyond = extended.back();  // the last hanzi beyond GB 2312
  // The counts below hold only if this code is outside GB 2312; otherwise the set would hold it
  // twice.
  ASSERT_EQ(std::count(gb2312.begin(), gb2312.end(), beyond), 0);
  suite::GlyphSet set;
  for (uint32_t code : gb2312) {
    if (std::find(gaps.begin(), gaps.end(), code) == gaps.end())
      set.glyphs.push_back({code, 1000, {}});
  }
  set.glyphs.push_back({beyond, 1000, {}});
  const std::optional<std::vector<uint8_t>> font =
      suite::buildFont(set, {u"缺字", u"Gaps", u"Gaps"}, suite::metricsOf(set));
  ASSERT_TRUE(font && suite::writeFileBytes(temp.Path("gaps.ttf"), *font));
  ASSERT_TRUE(suite::writeGlyphFile(temp.Path("gaps.vlb"), set));

  for (const char* file : {"gaps.ttf", "gaps.vlb"}) {
    const GlyphVersion version = OpenVersion(temp.Path(file));
    // 6763 codes less the three gaps leave 6760. The extra code is in the font but not in this
    // repertoire, so it adds nothing.
    const Coverage ofGb2312 = CoverageOf(version.codes(), gb2312);
    EXPECT_EQ(ofGb2312.codes, 6763u) << file;
    EXPECT_EQ(ofGb2312.mapped, 6760u) << file;
    EXPECT_EQ(ofGb2312.missing, gaps) << file;
    ASSERT_EQ(ofGb2312.present.size(), 6760u) << file;
    // The first code is a gap, so the first one present is the second of the repertoire.
    EXPECT_EQ(ofGb2312.present.front(), gb2312[1]) << file;  // in the repertoire's order
    // The extended repertoire sets hanzi in an order of its own: the gaps come in that order.
    const Coverage ofExtended = CoverageOf(version.codes(), extended);
    EXPECT_EQ(ofExtended.codes, 7075u) << file;
    std::vector<uint32_t> missing = ofExtended.missing;
    EXPECT_EQ(ofExtended.mapped + missing.size(), 7075u) << file;
    for (uint32_t code : gaps)
      EXPECT_EQ(std::count(missing.begin(), missing.end(), code), 1) << file;
    EXPECT_EQ(std::count(missing.begin(), missing.end(), beyond), 0) << file;
    // Each missing code is turned into its index in the repertoire; rising indices prove the
    // order, which comparing code values could not.
    std::vector<size_t> positions;
    for (uint32_t code : missing)
      positions.push_back(std::find(extended.begin(), extended.end(), code) - extended.begin());
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end())) << file;
  }
}

TEST(Coverage, ARepertoireCountsEachCodeOnce) {
  // Five entries hold three different codes, of which only 4E2D is mapped; 4E00 is mapped but not
  // asked for. The missing codes keep the order of their first appearance, so 6587 stays ahead of
  // the smaller 5B57.
  const Coverage coverage = CoverageOf({0x4E00, 0x4E2D}, {0x4E2D, 0x6587, 0x4E2D, 0x6587, 0x5B57});
  EXPECT_EQ(coverage.codes, 3u);
  EXPECT_EQ(coverage.mapped, 1u);
  EXPECT_EQ(coverage.missing, (std::vector<uint32_t>{0x6587, 0x5B57}));
  EXPECT_EQ(coverage.present, std::vector<uint32_t>{0x4E2D});
}

}  // namespace

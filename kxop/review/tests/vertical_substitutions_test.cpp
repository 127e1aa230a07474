#include "vertical_substitutions.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "byte_io.h"
#include "glyph_comparison.h"
#include "review_fixtures.h"

namespace {

// A GSUB table of one feature and one lookup of one subtable, offsets from
// the start of each part as the format has them.
std::vector<uint8_t> Gsub(const char* feature, uint16_t type,
                          const std::vector<uint8_t>& subtable) {
  suite::ByteWriter w;
  w.u16(1);
  w.u16(0);
  w.u16(10);  // script list: none
  w.u16(12);  // feature list
  w.u16(26);  // lookup list
  w.u16(0);   // the script list's count
  w.u16(1);   // feature list: one record, its feature 8 bytes on
  w.tag(feature);
  w.u16(8);
  w.u16(0);  // no parameters
  w.u16(1);
  w.u16(0);  // lookup 0
  w.u16(1);  // lookup list at 26: one lookup, 4 bytes on
  w.u16(4);
  w.u16(type);
  w.u16(0);
  w.u16(1);
  w.u16(8);  // its subtable
  w.append(subtable);
  return w.take();
}

std::vector<uint8_t> Words(const std::vector<uint16_t>& values) {
  suite::ByteWriter w;
  for (const uint16_t value : values) w.u16(value);
  return w.take();
}

TEST(VerticalSubstitutions, SingleSubstitutionsOfTheVerticalFeatures) {
  // Format 1 (a delta) over glyphs 3 and 5; format 2 over the range 7-8.
  const std::vector<uint8_t> delta = Words({1, 6, 100, 1, 2, 3, 5});
  const std::vector<uint8_t> list = Words({2, 10, 2, 40, 41, 2, 1, 7, 8, 0});
  const std::vector<uint8_t> extended = Words({1, 1, 0, 8, 1, 6, 100, 1, 2, 3, 5});
  const std::map<uint16_t, uint16_t> shifted = {{3, 103}, {5, 105}};
  const struct {
    const char* name;
    std::vector<uint8_t> table;
    std::map<uint16_t, uint16_t> substitutes;
  } cases[] = {
      {"vert, a delta", Gsub("vert", 1, delta), shifted},
      {"vrt2, a list over a range", Gsub("vrt2", 1, list), {{7, 40}, {8, 41}}},
      {"an extension", Gsub("vert", 7, extended), shifted},
      {"another feature", Gsub("liga", 1, delta), {}},
      {"another lookup type", Gsub("vert", 4, delta), {}},
      {"cut short",
       [&] {
         std::vector<uint8_t> cut = Gsub("vert", 1, list);
         cut.resize(cut.size() - 3);
         return cut;
       }(),
       {}},
      {"empty", {}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(VerticalSubstitutions(c.table), c.substitutes) << c.name;
}

// make_vertical.py: the alternates of vertical-2 are read through vert, an
// extension and vrt2; compared by their codes, one moved, one kept, one
// gone and one new.
TEST(VerticalSubstitutions, TheAlternatesOfTwoVersionsComparedByTheirCodes) {
  const GlyphVersion before = OpenVersion(FixturePath("vertical-1.ttf")).VerticalForms();
  const GlyphVersion after = OpenVersion(FixturePath("vertical-2.ttf")).VerticalForms();
  EXPECT_EQ(before.codes(),
            (std::vector<uint32_t>{Gb2312Hanzi(0), Gb2312Hanzi(2), Gb2312Hanzi(1)}));
  EXPECT_EQ(after.codes(), (std::vector<uint32_t>{Gb2312Hanzi(0), Gb2312Hanzi(3), Gb2312Hanzi(1)}));
  // An alternate is its hanzi 10 units lower.
  suite::Glyph alternate, glyph;
  ASSERT_FALSE(before.GlyphOf(Gb2312Hanzi(1), alternate));
  ASSERT_FALSE(OpenVersion(FixturePath("vertical-1.ttf")).GlyphOf(Gb2312Hanzi(1), glyph));
  for (suite::Contour& contour : glyph.contours)
    for (suite::Point& point : contour) point.y = static_cast<int16_t>(point.y - 10);
  EXPECT_EQ(alternate, glyph);

  const Comparison comparison = CompareVersions(before, after, CodeSelection());
  ASSERT_EQ(comparison.changed.size(), 1u);
  EXPECT_EQ(comparison.changed[0].code, Gb2312Hanzi(0));
  EXPECT_EQ(comparison.changed[0].kind, ChangeKind::Outline);
  EXPECT_EQ(comparison.onlyBefore, std::vector<uint32_t>{Gb2312Hanzi(2)});
  EXPECT_EQ(comparison.onlyAfter, std::vector<uint32_t>{Gb2312Hanzi(3)});
  EXPECT_EQ(comparison.unchanged, std::vector<uint32_t>{Gb2312Hanzi(1)});
  EXPECT_TRUE(OpenVersion(FixturePath("revision-1.ttf")).VerticalForms().codes().empty());
}

}  // namespace

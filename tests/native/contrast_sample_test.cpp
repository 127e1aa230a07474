/*
 * Runs KX_ContrastSample against a RecordingSurface and compares the recorded fonts and drawing
 * calls with expected ones. The sheet gets its reference names and codes first, is then prepared
 * and drawn, and the surface is read afterwards. The cases go from the reference font slots alone,
 * through the text calls of one page, to how blocks of rows fill several pages.
 */
#include <gtest/gtest.h>

#include "sheet_run.h"
#include "sheets/kx_contrast_sample.h"

namespace {

// All fonts of the rows at 500: rows 550 apart, 11 a block.
constexpr std::int32_t kGlyph = 500;
// The code text, 90 high, is centred in its row of 550: (550 - 90) / 2 = 230 below the top at 200
// gives 430, and 980 in the second row.
constexpr std::int32_t kFirstCodeY = 200 + (550 - 90) / 2;

std::string Glyph(std::uint32_t code) { return Utf8(CodeToText(code)); }

TEST(ContrastSample, PrepareMakesTheReferenceSlotsFromRefFontName) {
  struct Case {
    const char* refFontName;
    const char* reference;
    const char* referenceExtB;
  };
  // An empty name gives two different default faces, while a GBK name goes to both slots.
  const Case cases[] = {{"", "墨岚砚秀_输出样张_V1.0", "墨岚砚秀扩展B"},
                        {"\xCB\xCE\xCC\xE5", "宋体", "宋体"}};
  for (const Case& c : cases) {
    RecordingSurface surface;
    SampleParams params;
    params.fontSize1 = kGlyph;
    params.refFontName = c.refFontName;
    Opened<KX_ContrastSample> sheet;
    sheet.SetSurface(&surface);
    sheet.Prepare(&params);
    for (const auto& [slot, face] : {std::pair{FontSlot::kReference, c.reference},
                                     std::pair{FontSlot::kReferenceExtB, c.referenceExtB}}) {
      const int index = static_cast<int>(slot);
      const RecordingSurface::Font* font = surface.FontOf(sheet.FontAt(slot));
      ASSERT_NE(font, nullptr) << "slot " << index;
      EXPECT_EQ(font->size, kGlyph) << "slot " << index;
      EXPECT_EQ(Utf8(font->face), face) << "slot " << index;
    }
  }
}

TEST(ContrastSample, RowsSetTheCodeInReferenceListAndTestedFonts) {
  RecordingSurface surface;
  surface.ShowFaces();
  SampleParams params;
  params.fontSize1 = kGlyph;
  params.refFontName = "";
  KX_ContrastSample sheet;
  sheet.SetRefFontNames({u"甲", u"乙"});
  sheet.SetCodes({0x4E00, 0x20000});
  ASSERT_EQ(PrepareAndDraw(sheet, surface, params), 0);
  const std::string clip = " [100,200,4600,6600] font=500 face=";
  // Columns start 225 right of the code and are 500 wide: 325, 825, 1325, 1825. Only the first
  // changes its face for U+20000. The last, the tested font, expects U+4E01 for the second code,
  // not U+20000.
  const std::vector<std::string> expected = {
      "Text 100,430 font=90 face=墨岚砚秀_输出样张_V1.0 bk=1 \"04E00\"",
      "Text 100,980 font=90 face=墨岚砚秀_输出样张_V1.0 bk=1 \"20000\"",
      "Clipped 325,200" + clip + "墨岚砚秀_输出样张_V1.0 bk=1 \"一\"",
      "Clipped 325,750" + clip + "墨岚砚秀扩展B bk=1 \"" + Glyph(0x20000) + "\"",
      "Clipped 825,200" + clip + "甲 bk=1 \"一\"",
      "Clipped 825,750" + clip + "甲 bk=1 \"" + Glyph(0x20000) + "\"",
      "Clipped 1325,200" + clip + "乙 bk=1 \"一\"",
      "Clipped 1325,750" + clip + "乙 bk=1 \"" + Glyph(0x20000) + "\"",
      "Clipped 1825,200" + clip + "黑体 bk=1 \"一\"",
      "Clipped 1825,750" + clip + "黑体 bk=1 \"丁\"",
  };
  const std::vector<std::string>& calls = surface.calls();
  ASSERT_EQ(calls.size(), 5u + expected.size());  // after page 1's frame
  EXPECT_EQ(std::vector<std::string>(calls.begin() + 5, calls.end()), expected);
  EXPECT_EQ(surface.LiveFonts(), 8);  // the list fonts are gone
}

TEST(ContrastSample, BlocksShareThePageWidthWithSeparatorsBetween) {
  // Blocks 225 + 2 x 500 + 2 x 500 + 30 = 2255: one, and a remainder of
  // 2145 > 725 makes two a page, spread to 2200.
  RecordingSurface surface;
  SampleParams params;
  params.fontSize1 = kGlyph;
  KX_ContrastSample sheet;
  sheet.SetRefFontNames({u"甲", u"乙"});
  sheet.SetCodes(Consecutive(0x4E00, 23));
  ASSERT_EQ(PrepareAndDraw(sheet, surface, params), 0);
  // 23 codes fill 11 + 11 rows and leave one for a second page. The second block starts at 100 +
  // 2200 = 2300, with the separator 15 to its left.
  EXPECT_EQ(Blocks(surface, kFirstCodeY, 200), " | b100:11 s2285 b2300:11 | b100:1");
}

}  // namespace

/*
 * Checks the multi-contrast sheet, which sets each code beside its glyph in the sample font and in
 * a list of comparison fonts. Preparing the sheet makes its fixed fonts and draws the titled frame
 * of page 1; drawing then adds the rows and creates the list fonts only for that time. The height
 * of the tallest list font decides the row pitch and the number of columns that fit. Expected
 * positions are worked out from the rule at y = 340 and the right edge at x = 4600.
 */
#include <gtest/gtest.h>

#include "sheet_run.h"
#include "sheets/kx_multi_contrast_sample.h"

namespace {

// Title 120 high, caption 90: the rule, and the top of the rows, at 340.
constexpr std::int32_t kRuleY = 340;
// Rows are 550 apart at this size, so (6600 - 340) / 550 gives 11 rows a block.
constexpr std::int32_t kGlyph = 500;

std::string Glyph(std::uint32_t code) { return Utf8(CodeToText(code)); }

TEST(MultiContrastSample, PrepareMakesItsOwnFontsAndTheTitledFirstPage) {
  RecordingSurface surface;
  SampleParams params;
  params.fontSize1 = kGlyph;
  Opened<KX_MultiContrastSample> sheet;
  sheet.SetSurface(&surface);
  // Only Prepare runs here, so the calls compared at the end are the page frame without rows.
  sheet.Prepare(&params);
  struct Slot {
    FontSlot slot;
    std::int32_t size;
    std::int32_t weight;
    const char* face;
  };
  const Slot slots[] = {{FontSlot::kTitle, 120, 700, "墨岚砚秀_输出样张_V1.0"},
                        {FontSlot::kSubtitle, 90, 0, "墨岚砚秀_输出样张_V1.0"},
                        {FontSlot::kCaption, 90, 0, "墨岚砚秀_输出样张_V1.0"},
                        {FontSlot::kReference, kGlyph, 0, "宋体"},
                        {FontSlot::kReferenceExtB, kGlyph, 0, "宋体"}};
  for (const Slot& slot : slots) {
    const int index = static_cast<int>(slot.slot);
    const RecordingSurface::Font* font = surface.FontOf(sheet.FontAt(slot.slot));
    // A null font would be dereferenced by the checks below, so the test stops here.
    ASSERT_NE(font, nullptr) << "slot " << index;
    EXPECT_EQ(font->size, slot.size) << "slot " << index;
    EXPECT_EQ(font->weight, slot.weight) << "slot " << index;
    EXPECT_EQ(Utf8(font->face), slot.face) << "slot " << index;
  }
  // These slots must stay at 0, since this sheet doesn't use the general font sizes.
  for (FontSlot unused : {FontSlot::kFontSize1, FontSlot::kFontSize2, FontSlot::kFontSize3})
    EXPECT_EQ(sheet.FontAt(unused), 0u) << "slot " << static_cast<int>(unused);
  const std::vector<std::string> frame = {
      "StartPage",
      "Text 1760,100 font=120 bk=2 \"墨岚字库-查库样张\"",
      "Text 410,240 font=90 bk=2 \"第一列UCS编码   第二列墨岚砚秀   第三列黑体   第四列宋体   "
      "第五列隶书\"",
      "Text 2075,6600 font=90 bk=2 \"- 1 -\"",
      "MoveTo 100,340",
      "LineTo 4600,340",
  };
  EXPECT_EQ(surface.calls(), frame);
}

TEST(MultiContrastSample, DefaultRowsShowCodeSampleFontAndTheThreeListFonts) {
  RecordingSurface surface;
  surface.ShowFaces();
  SampleParams params;
  params.fontSize1 = kGlyph;
  params.refFontName = "";
  KX_MultiContrastSample sheet;
  // One code from the basic range and one from the extension, because the sample column changes
  // its face between them while the list fonts keep theirs.
  sheet.SetCodes({0x4E00, 0x20000});
  ASSERT_EQ(PrepareAndDraw(sheet, surface, params), 0);
  const std::string clip = " [100,340,4600,6600] font=500 face=";
  const std::string ext = Glyph(0x20000);
  // Drawing goes column by column: all codes, then the sample font, then each list font. Codes are
  // centred in the row, 340 + (550 - 90) / 2 = 570. The glyph columns begin after the code column,
  // at 100 + 225 = 325, and lie 500 apart.
  const std::vector<std::string> expected = {
      "Text 100,570 font=90 face=墨岚砚秀_输出样张_V1.0 bk=1 \"04E00\"",
      "Text 100,1120 font=90 face=墨岚砚秀_输出样张_V1.0 bk=1 \"20000\"",
      "Clipped 325,340" + clip + "墨岚砚秀_输出样张_V1.0 bk=1 \"一\"",
      "Clipped 325,890" + clip + "墨岚砚秀扩展B bk=1 \"" + ext + "\"",
      "Clipped 825,340" + clip + "黑体 bk=1 \"一\"",
      "Clipped 825,890" + clip + "黑体 bk=1 \"" + ext + "\"",
      "Clipped 1325,340" + clip + "宋体 bk=1 \"一\"",
      "Clipped 1325,890" + clip + "宋体 bk=1 \"" + ext + "\"",
      "Clipped 1825,340" + clip + "隶书 bk=1 \"一\"",
      "Clipped 1825,890" + clip + "隶书 bk=1 \"" + ext + "\"",
  };
  const std::vector<std::string>& calls = surface.calls();
  ASSERT_EQ(calls.size(), 6u + expected.size());  // after page 1's frame
  EXPECT_EQ(std::vector<std::string>(calls.begin() + 6, calls.end()), expected);
  // The division drops the remainder: 4275 / 500 gives 8.
  EXPECT_EQ(sheet.ColumnCapacity(), (4500 - 225) / 500);
  // The five left match the five slots that Prepare fills in the test above.
  EXPECT_EQ(surface.LiveFonts(), 5);  // the list fonts are gone
}

struct BlockCase {
  const char* name;
  std::vector<std::u16string> faces;
  std::uint32_t count;
  // Distance between rows, a tenth more than the tallest list font: 550 for 500 and 660 for 600.
  std::int32_t rowPitch;
  std::string blocks;
  std::int32_t capacity;
  std::string firstSeparator;
};

// The first line that does not start at x = 100 (the rule's start).
std::string FirstSeparator(const RecordingSurface& surface) {
  // The comma in the second pattern matters: without it a separator at x = 1005 would be taken for
  // the rule. The loop stops one call early because the LineTo is read from the next one. Without
  // any separator the result is empty.
  const std::vector<std::string>& calls = surface.calls();
  for (std::size_t i = 0; i + 1 < calls.size(); ++i)
    if (calls[i].rfind("MoveTo ", 0) == 0 && calls[i].rfind("MoveTo 100,", 0) != 0)
      return calls[i] + " " + calls[i + 1];
  return "";
}

TEST(MultiContrastSample, BlocksFollowTheListFontsAndReachTheRightEdge) {
  // Separators stand 15 left of their block. The capacity follows the tallest font too: 4275 / 600
  // gives 7 once 隶书 is in the list, otherwise 4275 / 500 gives 8. In the first case 34 codes fill
  // 3 x 11 rows and leave one for page 2.
  const BlockCase cases[] = {
      // Blocks 225 + 2 x 500 + 30 = 1255 across 4500: 3, spread to 1500.
      {"one list font counts twice",
       {u"甲"},
       34,
       550,
       " | b100:11 s1585 b1600:11 s3085 b3100:11 | b100:1",
       8,
       "MoveTo 1585,340 LineTo 1585,6390"},
      // 隶书 measures 600: rows 660 apart, 9 a block, one block a page.
      {"tallest list font spaces the rows",
       {u"黑体", u"宋体", u"隶书"},
       10,
       660,
       " | b100:9 | b100:1",
       7,
       ""},
      // Blocks 2255: 1, and 2245 > 2225 makes 2, spread to 2250: the second
      // ends at the right edge; its separator spans a full block.
      {"blocks up to the right edge",
       {u"黑体", u"宋体", u"楷体"},
       12,
       550,
       " | b100:11 s2335 b2350:1",
       8,
       "MoveTo 2335,340 LineTo 2335,6390"},
  };
  for (const BlockCase& c : cases) {
    RecordingSurface surface;
    // Only 隶书 is given a height unlike its size, so a row pitch of 660 can come from no other
    // font.
    surface.SetMetrics([](const RecordingSurface::Font& font, const std::u16string& text) {
      const std::int32_t height = font.face == u"隶书" ? font.size + 100 : font.size;
      return SurfaceSize{height * static_cast<std::int32_t>(text.size()), height};
    });
    SampleParams params;
    params.fontSize1 = kGlyph;
    KX_MultiContrastSample sheet;
    sheet.SetRefFontNames(c.faces);
    sheet.SetCodes(Consecutive(0x4E00, c.count));
    ASSERT_EQ(PrepareAndDraw(sheet, surface, params), 0) << c.name;
    // The first code lies at 340 + (550 - 90) / 2 = 570, or at 625 with a pitch of 660.
    EXPECT_EQ(Blocks(surface, kRuleY + (c.rowPitch - 90) / 2, kRuleY), c.blocks) << c.name;
    EXPECT_EQ(sheet.ColumnCapacity(), c.capacity) << c.name;
    EXPECT_EQ(FirstSeparator(surface), c.firstSeparator) << c.name;
  }
}

TEST(MultiContrastSample, RowsOfALaterPageStartBelowItsRule) {
  // Page 1 is filtered out, so no header moves the top there; page 2 has
  // its title and caption, and its rows must start under them.
  RecordingSurface surface;
  SampleParams params;
  params.fontSize1 = kGlyph;
  params.startPage = 2;
  KX_MultiContrastSample sheet;
  sheet.SetRefFontNames({u"甲"});
  // With one list font a page holds 33 rows, so 60 codes reach page 2 with 27 rows.
  sheet.SetCodes(Consecutive(0x4E00, 60));
  ASSERT_EQ(PrepareAndDraw(sheet, surface, params, true), 0);
  // Stays -1 if no glyph is drawn at all, which then fails the check below.
  std::int32_t firstRow = -1;
  for (const Recorded& call : Parsed(surface))
    if (call.call == "Clipped") {
      firstRow = call.y;
      break;
    }
  EXPECT_EQ(firstRow, kRuleY);
}

TEST(MultiContrastSample, EmptyListReturns16AndDrawsNothing) {
  RecordingSurface surface;
  SampleParams params;
  KX_MultiContrastSample sheet;
  sheet.SetRefFontNames({});
  EXPECT_EQ(PrepareAndDraw(sheet, surface, params), 16);
  // Prepare draws the frame before the list is looked at, so it remains although drawing fails.
  EXPECT_EQ(surface.calls().size(), 6u);  // page 1's frame only
  EXPECT_EQ(sheet.ColumnCapacity(), 0);
}

}  // namespace

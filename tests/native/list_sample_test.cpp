/*
 * Checks the list sheet, which prints codes in columns of blocks, each row pairing a hexadecimal
 * code with a glyph. The first test compares the complete call list for seven codes. The others
 * condense the calls into a short string through Blocks, where " |" marks a started page, "b100:5"
 * a block of five rows at x = 100 and "s1536" a separator at that x. Codes are found by the y of
 * the first row, so the expected row pitch must match the sheet's.
 */
#include <gtest/gtest.h>

#include "sheet_run.h"
#include "sheets/kx_list_sample.h"

namespace {

// Codes 90 (caption font): code column 225. Glyphs 1000: rows 1100 apart,
// 5 a block; blocks 1285 wide, 3 a page, spread to 1466.
constexpr std::int32_t kGlyph = 1000;
// Codes are centred in their row: (1100 - 90) / 2 = 505 below the top at 200 gives 705.
constexpr std::int32_t kFirstCodeY = 200 + (1100 - 90) / 2;

std::string Glyph(std::uint32_t code) { return Utf8(CodeToText(code)); }

TEST(ListSample, RowsHoldTheCodeBesideTheGlyphOfItsIndexCode) {
  RecordingSurface surface;
  SampleParams params;
  params.fontSize1 = kGlyph;
  KX_ListSample sheet;
  CodeList codes;
  // Steps of 3 keep the listed codes apart from the glyphs, which follow the row index: row 4
  // shows "2000C" beside U+4E04.
  for (std::uint32_t i = 0; i < 7; ++i) codes.push_back(0x20000 + 3 * i);
  sheet.SetCodes(codes);
  ASSERT_EQ(PrepareAndDraw(sheet, surface, params), 0);
  std::vector<std::string> expected = {
      "StartPage",
      "Text 815,100 font=90 bk=2 \"Qmr_02011.vec 2018-06-06 16:52:23\"",
      "Text 2075,6600 font=90 bk=2 \"- 1 -\"",
      "MoveTo 100,200",
      "LineTo 4600,200",
  };
  const char* hex[] = {"20000", "20003", "20006", "20009", "2000C", "2000F", "20012"};
  for (std::uint32_t k = 0; k < 7; ++k) {
    // Row 5 opens the second block at 100 + 1466 = 1566 and starts again at the top.
    const std::int32_t x = k < 5 ? 100 : 1566;
    const std::int32_t y = 200 + 1100 * static_cast<std::int32_t>(k % 5);
    // The separator stands 30 left of the new block and spans five full rows, 200 + 5 x 1100 =
    // 5700, although this block has only two.
    if (k == 5) {
      expected.push_back("MoveTo 1536,200");
      expected.push_back("LineTo 1536,5700");
    }
    expected.push_back("Text " + std::to_string(x) + "," + std::to_string(y + 505) +
                       " font=90 bk=1 \"" + hex[k] + "\"");
    expected.push_back("Clipped " + std::to_string(x + 225) + "," + std::to_string(y) +
                       " [100,200,4600,6600] font=1000 bk=1 \"" + Glyph(0x4E00 + k) + "\"");
  }
  EXPECT_EQ(surface.calls(), expected);
}

struct BlockCase {
  const char* name;
  std::uint32_t count;
  // Which StartPage call is to fail, counted from 1; with 0 none fails.
  int failStart;
  std::int32_t startPage;  // with the filter on when not 1
  ResultCode result;
  std::string blocks;
};

TEST(ListSample, BlocksRunAcrossThePageThenOntoTheNext) {
  // A page holds 3 x 5 = 15 rows, so 16 codes put one row on page 2. A failing page is still
  // recorded as started but gets no blocks, while a page hidden by the filter leaves no mark at
  // all.
  const BlockCase cases[] = {
      {"empty", 0, 0, 1, 0, " |"},
      {"one full block", 5, 0, 1, 0, " | b100:5"},
      {"short last block", 7, 0, 1, 0, " | b100:5 s1536 b1566:2"},
      {"page break", 16, 0, 1, 0, " | b100:5 s1536 b1566:5 s3002 b3032:5 | b100:1"},
      {"failing page", 16, 2, 1, 57, " | b100:5 s1536 b1566:5 s3002 b3032:5 |"},
      {"hidden first page", 16, 0, 2, 0, " | b100:1"},
  };
  for (const BlockCase& c : cases) {
    RecordingSurface surface;
    surface.FailStartPage(c.failStart);
    SampleParams params;
    params.fontSize1 = kGlyph;
    params.startPage = c.startPage;
    KX_ListSample sheet;
    sheet.SetCodes(Consecutive(0x4E00, c.count));
    EXPECT_EQ(PrepareAndDraw(sheet, surface, params, c.startPage != 1), c.result) << c.name;
    EXPECT_EQ(Blocks(surface, kFirstCodeY, 200), c.blocks) << c.name;
  }
}

TEST(ListSample, SeparatorFollowsTheBlockIndexAndPageBreakThePosition) {
  // Codes 4 high (column 10), glyphs 10, a page 4430 x 22: rows 11 apart, 2 a
  // block, blocks 80 wide, 55 and a remainder of 30 > 20, so 56 a page,
  // spread to 79. Yet 57 blocks fit from x = 100: block 56 stays on page 1
  // without a separator, block 57 opens page 2 with one.
  RecordingSurface surface(4830, 422);
  // Only the 90 font gets a height unlike its size, which shrinks the code column to 10.
  surface.SetMetrics([](const RecordingSurface::Font& font, const std::u16string& text) {
    const std::int32_t height = font.size == 90 ? 4 : font.size;
    return SurfaceSize{height * static_cast<std::int32_t>(text.size()), height};
  });
  SampleParams params;
  params.fontSize1 = 10;
  KX_ListSample sheet;
  // 58 blocks of two rows have the indexes 0 to 57, just enough to reach block 57.
  sheet.SetCodes(Consecutive(0x4E00, 2 * 58));
  ASSERT_EQ(PrepareAndDraw(sheet, surface, params), 0);
  const std::string blocks = Blocks(surface, 200 + (11 - 4) / 2, 200);
  // Block 55 lies at 100 + 55 x 79 = 4445 and block 56 at 4524. Index 56 is a multiple of the 56
  // blocks a page and so has no separator; index 57 is not, and gets one at 100 - 30 = 70.
  EXPECT_NE(blocks.find(" s4415 b4445:2 b4524:2 | s70 b100:2"), std::string::npos) << blocks;
  // Equal lengths mean that nothing follows the block on page 2.
  EXPECT_EQ(blocks.size() - blocks.find(" | s70"), std::string(" | s70 b100:2").size());
}

}  // namespace

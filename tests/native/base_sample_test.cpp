/*
 * Checks how a sheet lays out pages and fills its grid, by comparing the text log of the drawing
 * calls that reach a recording surface. Prepared joins a surface, a sheet and parameters; a test
 * then adjusts them and calls Prepare, which lays out the page and draws the first frame, and
 * after that Draw, which places the codes cell by cell and breaks pages. Without a title the frame
 * writes two texts, subtitle and page number, so the grid's glyphs start at index 2 of the "Text "
 * calls.
 */
#include <gtest/gtest.h>

#include <memory>

#include "grid_sheet.h"
#include "recording_surface.h"

namespace {

// Title font 150 high, subtitle and page number 80, the font under test
// (size 12 by default) as large as its size says; widths one height a unit,
// the subtitle 1000 wide.
SurfaceSize SheetMetrics(const RecordingSurface::Font& font, const std::u16string& text) {
  std::int32_t height = font.size;
  if (font.size == 180) height = 150;
  if (font.size == 90) height = 80;
  // By the general rule these 33 characters at height 80 would be 2640 wide; the fixed 1000 keeps
  // the expected subtitle position a round number.
  if (text == u"Qmr_02011.vec 2018-06-06 16:52:23") return {1000, height};
  return {height * static_cast<std::int32_t>(text.size()), height};
}

// The order of the members matters: the sheet holds a plain pointer to the surface and releases
// its fonts there when destroyed, so it must be declared after the surface to be destroyed before
// it. The surface lives on the heap, so that pointer stays good when a Drawn is moved.
struct Drawn {
  std::unique_ptr<RecordingSurface> surface = std::make_unique<RecordingSurface>();
  std::unique_ptr<GridSheet> sheet;
  SampleParams params;
};

// A sheet on a 4800 x 6800 recording surface, the font under test measured
// at cell units square.
Drawn Prepared(std::int32_t cell, bool filter = false, bool useIndexCodes = false,
               const std::u16string& title = u"") {
  Drawn d;
  d.surface->SetMetrics(SheetMetrics);
  d.params.fontSize1 = cell;
  d.sheet = std::make_unique<GridSheet>(useIndexCodes);
  // Prepare is left to the test, since it reads the parameters and draws the first frame at once:
  // changes to params, codes or page calls to fail have to come before it.
  d.sheet->SetSurface(d.surface.get());
  d.sheet->SetPageFilter(filter);
  d.sheet->SetTitle(title);
  return d;
}

int CountCalls(const RecordingSurface& surface, const std::string& prefix) {
  return static_cast<int>(surface.CallsStartingWith(prefix).size());
}

TEST(BaseSample, StartsWithDefaultCodesCaptionsAndCursor) {
  GridSheet sheet;
  ASSERT_EQ(sheet.Codes().size(), 256u);
  EXPECT_EQ(sheet.Codes().front(), 0x4E00u);
  EXPECT_EQ(sheet.Codes().back(), 0x4EFFu);
  EXPECT_TRUE(sheet.Title().empty());
  EXPECT_EQ(Utf8(sheet.Subtitle()), "Qmr_02011.vec 2018-06-06 16:52:23");
  EXPECT_EQ(sheet.CursorY(), 200);
  EXPECT_EQ(sheet.RuleY(), 200);
  EXPECT_EQ(sheet.ColumnCapacity(), 0);
}

TEST(BaseSample, PrepareSetsPageRectangleFontsAndFirstPage) {
  Drawn d = Prepared(100);
  d.params.fontName = "\xCB\xCE\xCC\xE5";  // 宋体
  d.params.fontSize2 = 20;
  d.params.fontSize3 = 30;
  d.sheet->Prepare(&d.params);
  const SurfaceRect r = d.sheet->PageRect();
  EXPECT_EQ(r.left, 200);
  EXPECT_EQ(r.top, 200);
  EXPECT_EQ(r.right, 4600);
  EXPECT_EQ(r.bottom, 6600);
  EXPECT_EQ(d.sheet->PageNumber(), 1);

  struct Slot {
    FontSlot slot;
    std::int32_t size;
    std::string face;
  };
  const Slot slots[] = {{FontSlot::kTitle, 180, "墨岚砚秀_输出样张_V1.0"},
                        {FontSlot::kSubtitle, 90, "墨岚砚秀_输出样张_V1.0"},
                        {FontSlot::kCaption, 90, "墨岚砚秀_输出样张_V1.0"},
                        {FontSlot::kFontSize1, 100, "宋体"},
                        {FontSlot::kFontSize2, 20, "宋体"},
                        {FontSlot::kFontSize3, 30, "宋体"}};
  for (const Slot& slot : slots) {
    const int index = static_cast<int>(slot.slot);
    const RecordingSurface::Font* font = d.surface->FontOf(d.sheet->FontAt(slot.slot));
    ASSERT_NE(font, nullptr) << "slot " << index;
    EXPECT_EQ(font->size, slot.size) << "slot " << index;
    EXPECT_EQ(Utf8(font->face), slot.face) << "slot " << index;
  }
  // A plain grid sheet creates six fonts only; the two reference slots stay 0.
  EXPECT_EQ(d.sheet->FontAt(FontSlot::kReference), 0u);
  EXPECT_EQ(d.sheet->FontAt(FontSlot::kReferenceExtB), 0u);
}

// Every text is centred on x 2300: the subtitle, 1000 wide, starts at 1800, and the page number,
// five characters of 80, at 2300 - 200 = 2100. The subtitle ends 10 above the rule: 200 - 80 - 10
// = 110.
TEST(BaseSample, FrameWithoutTitleCentresSubtitleAboveTheContent) {
  Drawn d = Prepared(100);
  d.sheet->Prepare(&d.params);
  const std::vector<std::string> expected = {
      "StartPage",
      "Text 1800,110 font=90 bk=2 \"Qmr_02011.vec 2018-06-06 16:52:23\"",
      "Text 2100,6600 font=90 bk=2 \"- 1 -\"",
      "MoveTo 100,200",
      "LineTo 4600,200",
  };
  EXPECT_EQ(d.surface->calls(), expected);
  EXPECT_EQ(d.sheet->CursorY(), 200);
}

// The title is 4 * 150 = 600 wide and starts at 2300 - 300 = 2000. Downwards the heights add up:
// 100 + 150 + 20 = 270 for the subtitle, then 270 + 80 + 10 = 360 for the rule, which is also the
// new top of the page rectangle and the first row's y.
TEST(BaseSample, FrameWithTitleMovesTheContentBelowTheRule) {
  Drawn d = Prepared(100, false, false, u"ABCD");
  d.sheet->Prepare(&d.params);
  const std::vector<std::string> expected = {
      "StartPage",
      "Text 2000,100 font=180 bk=2 \"ABCD\"",
      "Text 1800,270 font=90 bk=2 \"Qmr_02011.vec 2018-06-06 16:52:23\"",
      "Text 2100,6600 font=90 bk=2 \"- 1 -\"",
      "MoveTo 100,360",
      "LineTo 4600,360",
  };
  EXPECT_EQ(d.surface->calls(), expected);
  EXPECT_EQ(d.sheet->RuleY(), 360);
  EXPECT_EQ(d.sheet->PageRect().top, 360);
  EXPECT_EQ(d.sheet->CursorY(), 360);
}

TEST(BaseSample, GridFillsRowsOfWholeCellsAtTheRowPitch) {
  Drawn d = Prepared(100);
  d.sheet->Prepare(&d.params);
  ASSERT_EQ(d.sheet->Draw(), 0);
  EXPECT_EQ(d.sheet->CellWidth(), 100);
  EXPECT_EQ(d.sheet->LineHeight(), 100);
  const std::vector<std::string> glyphs = d.surface->CallsStartingWith("Text ");
  // 44 cells a row: 256 codes in 5 full rows and one of 36, 110 apart.
  ASSERT_EQ(glyphs.size(), 2u + 256u);
  EXPECT_EQ(glyphs[2], "Text 200,200 font=100 bk=1 \"一\"");
  EXPECT_EQ(glyphs[2 + 43], "Text 4500,200 font=100 bk=1 \"" + Utf8(u"\u4E2B") + "\"");
  EXPECT_EQ(glyphs[2 + 44], "Text 200,310 font=100 bk=1 \"" + Utf8(u"\u4E2C") + "\"");
  // The last row holds codes 220 to 255, so its last cell is the 36th: x = 200 + 35 * 100, y = 200
  // + 5 * 110. The cursor then stands one pitch further down, ready for a next row.
  EXPECT_EQ(glyphs.back(), "Text 3700,750 font=100 bk=1 \"" + Utf8(u"\u4EFF") + "\"");
  EXPECT_EQ(d.sheet->CursorY(), 200 + 6 * 110);
}

// With index codes the list gives only the number of cells, and the glyphs count up from U+4E00:
// cell 299 shows 0x4E00 + 299 = 0x4F2B. Without them the listed codes are drawn; their step of 7
// keeps them from looking like a plain count.
TEST(BaseSample, GridDrawsIndexCodesOrListedCodes) {
  CodeList list;
  for (std::uint32_t i = 0; i < 300; ++i) list.push_back(0x20000 + 7 * i);
  for (bool index : {true, false}) {
    Drawn d = Prepared(100, false, index);
    d.sheet->SetCodes(list);
    d.sheet->Prepare(&d.params);
    ASSERT_EQ(d.sheet->Draw(), 0);
    const std::vector<std::string> glyphs = d.surface->CallsStartingWith("Text ");
    ASSERT_EQ(glyphs.size(), 2u + 300u);
    const std::u16string first = index ? u"\u4E00" : CodeToText(0x20000);
    const std::u16string last = index ? u"\u4F2B" : CodeToText(0x20000 + 7 * 299);
    EXPECT_NE(glyphs[2].find("\"" + Utf8(first) + "\""), std::string::npos) << index;
    EXPECT_NE(glyphs.back().find("\"" + Utf8(last) + "\""), std::string::npos) << index;
  }
}

TEST(BaseSample, GridThatFitsNoCellReturns58AndDrawsNothing) {
  // The content is 4400 wide, so 4401 is the smallest cell that does not fit; 0 is the other edge,
  // a cell without any width.
  for (std::int32_t cell : {4401, 0}) {
    Drawn d = Prepared(cell);
    d.sheet->Prepare(&d.params);
    EXPECT_EQ(d.sheet->Draw(), 58) << "cell " << cell;
    EXPECT_EQ(CountCalls(*d.surface, "Text "), 2) << "cell " << cell;  // the frame only
  }
}

// Rows start at 200, 1300, 2400, 3500 and 4600; a sixth at 5700 would end at 6700, below the
// bottom at 6600. The 13 rows therefore split 5 + 5 + 3. The last page stays open after Draw,
// hence one EndPage fewer than StartPage.
TEST(BaseSample, GridBreaksPagesWhenTheNextRowDoesNotFit) {
  Drawn d = Prepared(1000);  // 4 cells a row, rows 1100 apart: 5 rows a page
  CodeList list(4 * 13, 0x4E00);
  d.sheet->SetCodes(list);
  d.sheet->Prepare(&d.params);
  ASSERT_EQ(d.sheet->Draw(), 0);
  EXPECT_EQ(CountCalls(*d.surface, "StartPage"), 3);
  EXPECT_EQ(CountCalls(*d.surface, "EndPage"), 2);
  EXPECT_EQ(d.sheet->PageNumber(), 3);
}

// Page n of a grid of 9 pages: which StartPage/EndPage calls reach the surface.
struct FilterCase {
  bool filter;
  std::int32_t startPage;
  std::int32_t endPage;
  int started;
  int ended;
  int frames;
};

// The counts fit one rule for EndPage, filter on or off: page n is ended when startPage <= n <
// endPage and another page follows. Pages 2..3 end only page 2; 1..999 ends pages 1 to 8, as
// nothing follows page 9. StartPage and the frame depend on the range only while the filter is on.
TEST(BaseSample, PageFilterDecidesWhichPagesStartEndAndShow) {
  const FilterCase cases[] = {
      {true, 2, 3, 2, 1, 2},  // 2 started and ended, 3 left open, 4.. not started
      {false, 2, 3, 9, 1, 9},  {false, 1, 1, 9, 0, 9},  // endPage 1: no page is ended by the sheet
      {true, 1, 999, 9, 8, 9}, {true, 3, 3, 1, 0, 1},
  };
  for (const FilterCase& c : cases) {
    Drawn d = Prepared(1000, c.filter);
    d.params.startPage = c.startPage;
    d.params.endPage = c.endPage;
    // Nine pages filled to the last cell: a full last page must not open a tenth. The page number
    // reaches 9 in every case, because hidden pages are counted too.
    d.sheet->SetCodes(CodeList(4 * 5 * 9, 0x4E00));
    d.sheet->Prepare(&d.params);
    ASSERT_EQ(d.sheet->Draw(), 0);
    const std::string row = "filter " + std::to_string(c.filter) + " pages " +
                            std::to_string(c.startPage) + ".." + std::to_string(c.endPage);
    EXPECT_EQ(d.sheet->PageNumber(), 9) << row;
    EXPECT_EQ(CountCalls(*d.surface, "StartPage"), c.started) << row;
    EXPECT_EQ(CountCalls(*d.surface, "EndPage"), c.ended) << row;
    EXPECT_EQ(CountCalls(*d.surface, "Text 2100,6600"), c.frames) << row;
  }
}

TEST(BaseSample, HiddenPagesBeforeTheStartKeepTheTopOfTheContentArea) {
  // With a title, visible pages lose 160 units to the header: a hidden page
  // holds 58 rows of 44 cells, where a visible one holds 56.
  Drawn d = Prepared(100, true, false, u"T");
  d.params.startPage = 2;
  CodeList list;
  for (std::uint32_t i = 0; i < 3000; ++i) list.push_back(0x4E00 + i);
  d.sheet->SetCodes(list);
  d.sheet->Prepare(&d.params);
  // Page 1 is hidden, so its header takes no room and the cursor stays at 200. Of 6400 units 58
  // rows use 57 * 110 + 100 = 6370, and a 59th would need 6480. Page 2 thus begins with code
  // number 58 * 44 = 2552, at y 360 below its own header.
  EXPECT_EQ(d.sheet->CursorY(), 200);
  ASSERT_EQ(d.sheet->Draw(), 0);
  const std::vector<std::string> glyphs = d.surface->CallsStartingWith("Text 200,");
  ASSERT_FALSE(glyphs.empty());
  EXPECT_EQ(glyphs.front(),
            "Text 200,360 font=100 bk=1 \"" + Utf8(CodeToText(0x4E00 + 58 * 44)) + "\"");
}

TEST(BaseSample, FailingPageCallsStopTheGridWith56Or57) {
  struct Case {
    int failStart;
    int failEnd;
    ResultCode expected;
  };
  // The first case fails the EndPage of page 1, the second the StartPage of page 2. The page
  // number is already 2 in both, so it is no sign that page 2 was opened.
  for (const Case c : {Case{0, 1, 56}, Case{2, 0, 57}}) {
    Drawn d = Prepared(1000);
    d.params.endPage = 999;
    d.surface->FailStartPage(c.failStart);
    d.surface->FailEndPage(c.failEnd);
    d.sheet->SetPageFilter(true);
    d.sheet->SetCodes(CodeList(4 * 6 * 3, 0x4E00));
    d.sheet->Prepare(&d.params);
    EXPECT_EQ(d.sheet->Draw(), c.expected);
    EXPECT_EQ(d.sheet->PageNumber(), 2);
    // No frame on the failed page: only page 1's.
    EXPECT_EQ(CountCalls(*d.surface, "Text 2100,6600"), 1);
  }
}

// Prepared switches the filter off, so this test builds its own sheet to get the default state, in
// which no drawing method may reach the surface.
TEST(BaseSample, DrawingWithTheFilterOnBeforePrepareDrawsNothing) {
  RecordingSurface surface;
  GridSheet sheet;
  sheet.SetSurface(&surface);
  sheet.DrawChar(0, 0, 0x4E00);
  sheet.DrawCode(0, 0, 0x4E00);
  sheet.DrawLine(0, 0, 10, 10);
  sheet.DrawFrame(0, 0, 10, 10);
  sheet.DrawPageFrame();
  EXPECT_TRUE(surface.calls().empty());
}

TEST(BaseSample, ClippedCharactersUseTheContentRectangleFromX100) {
  // The clip rectangle starts at x 100, as the rule does, and not at the page rectangle's left
  // edge of 200; the glyph at x 50 is passed on with its position unchanged.
  Drawn d = Prepared(100);
  d.sheet->Prepare(&d.params);
  d.sheet->SelectFont(FontSlot::kCaption);
  d.sheet->DrawCharClipped(50, 300, 0x20000);
  EXPECT_EQ(d.surface->calls().back(), "Clipped 50,300 [100,200,4600,6600] font=90 bk=1 \"" +
                                           Utf8(CodeToText(0x20000)) + "\"");
}

TEST(BaseSample, CodesAreDrawnAsFiveOrMoreHexDigits) {
  const std::pair<std::uint32_t, const char*> cases[] = {
      {0x4E00, "04E00"}, {0x20000, "20000"}, {0x100000, "100000"}, {0xABC, "00ABC"}};
  for (const auto& [code, text] : cases) {
    Drawn d = Prepared(100);
    d.sheet->Prepare(&d.params);
    d.sheet->SelectFont(FontSlot::kCaption);
    d.sheet->DrawCode(10, 20, code);
    EXPECT_EQ(d.surface->calls().back(), std::string("Text 10,20 font=90 bk=1 \"") + text + "\"");
  }
}

// Above U+FFFF the code less 0x10000 is split into two halves of ten bits: 0x20000 leaves 0x10000,
// giving 0xD800 + 0x40 and 0xDC00 + 0. U+10FFFF fills both halves, and U+FFFF is the last code in
// a single unit.
TEST(BaseSample, CodeToTextMakesSurrogatePairsAboveTheBmp) {
  EXPECT_EQ(CodeToText(0x20000), std::u16string({0xD840, 0xDC00}));
  EXPECT_EQ(CodeToText(0x10FFFF), std::u16string({0xDBFF, 0xDFFF}));
  EXPECT_EQ(CodeToText(0xFFFF), std::u16string(1, 0xFFFF));
  EXPECT_EQ(CodeToText(0x4E00), std::u16string(1, 0x4E00));
}

TEST(BaseSample, DestructionReleasesFontsAndRestoresTheSurfaceFont) {
  RecordingSurface surface;
  const SurfaceFont own = surface.selected();
  {
    Drawn d = Prepared(100);
    // The sheet moves to the outer surface before Prepare, so its six fonts are created there.
    // That surface outlives the block and can be examined after the sheet is gone.
    d.sheet->SetSurface(&surface);
    d.sheet->Prepare(&d.params);
    d.sheet->Draw();
    EXPECT_EQ(surface.LiveFonts(), 6);
  }
  EXPECT_EQ(surface.LiveFonts(), 0);
  EXPECT_EQ(surface.selected(), own);
}

}  // namespace

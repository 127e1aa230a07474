/*
 * Checks how the text sheet breaks a list of codes into lines and pages. Each test sets a font
 * size, runs PrepareAndDraw on a recording surface and judges the sheet by its calls. Lines
 * condenses these into a short string of line positions and glyph counts, while the test of the
 * characters compares the text calls themselves.
 */
#include <gtest/gtest.h>

#include "sheet_run.h"
#include "sheets/kx_text_sample.h"

namespace {

constexpr std::int32_t kGlyph = 1000;  // 4 glyphs a line, lines 1100 apart, 5 a page

// The lines of glyphs as "y:count", each page begun as "|".
std::string Lines(const RecordingSurface& surface) {
  std::string lines;
  std::int32_t y = -1;
  int count = 0;
  // Writes the line counted so far, if it has glyphs, and starts again at 0, so an extra call does
  // no harm.
  auto flush = [&] {
    if (count > 0) lines += " " + std::to_string(y) + ":" + std::to_string(count);
    count = 0;
  };
  for (const Recorded& r : Parsed(surface)) {
    if (r.call == "StartPage") {
      flush();
      lines += " |";
    } else if (r.IsText() && r.size == kGlyph) {
      // y is not reset at a new page. That works because StartPage has already flushed: a first
      // line at the same 200 counts from 0 again.
      if (r.y != y) flush();
      y = r.y;
      ++count;
    }
  }
  // No later change of y ends the last line, so it is written here.
  flush();
  return lines;
}

struct TextCase {
  const char* name;
  CodeList codes;
  CodeList lineStarts;
  std::int32_t startPage;  // with the filter on when not 1
  std::string lines;
};

// With line starts 0x4E02 and 0x4E03 the ten codes split into 2, 1, 4 and 3. A start code that
// already stands first, such as 0x4E04 after four glyphs, must not leave an empty line.
TEST(TextSample, LinesFillThePageWidthAndBreakAtLineStartCodes) {
  const TextCase cases[] = {
      {"empty list", {}, {}, 1, " |"},
      {"no line starts", Consecutive(0x4E00, 10), {}, 1, " | 200:4 1300:4 2400:2"},
      {"two line starts in a row",
       Consecutive(0x4E00, 10),
       {0x4E02, 0x4E03},
       1,
       " | 200:2 1300:1 2400:4 3500:3"},
      {"line starts that begin a line anyway",
       Consecutive(0x4E00, 10),
       {0x4E00, 0x4E04},
       1,
       " | 200:4 1300:4 2400:2"},
      {"codes above U+FFFF", Consecutive(0x20000, 10), {0x20003}, 1, " | 200:3 1300:4 2400:3"},
      {"page break",
       Consecutive(0x4E00, 24),
       {},
       1,
       " | 200:4 1300:4 2400:4 3500:4 4600:4 | 200:4"},
      {"hidden first page", Consecutive(0x4E00, 24), {}, 2, " | 200:4"},
  };
  for (const TextCase& c : cases) {
    RecordingSurface surface;
    SampleParams params;
    params.fontSize1 = kGlyph;
    params.startPage = c.startPage;
    KX_TextSample sheet;
    sheet.SetCodes(c.codes);
    sheet.SetSecondCodes(c.lineStarts);
    // A startPage of 2 switches the filter on: the first 5 * 4 = 20 glyphs are laid out but not
    // recorded, and the last 4 appear on the only page begun.
    EXPECT_EQ(PrepareAndDraw(sheet, surface, params, c.startPage != 1), 0) << c.name;
    EXPECT_EQ(Lines(surface), c.lines) << c.name;
  }
}

// The character drawn depends on the position in the list, counted up from U+4E00, not on the
// code: 0x20000 occurs twice and appears as 一 and as 七.
TEST(TextSample, GlyphsAreIndexCodesAcrossTheLine) {
  RecordingSurface surface;
  SampleParams params;
  params.fontSize1 = kGlyph;
  KX_TextSample sheet;
  sheet.SetCodes({0x20000, 0x9F44, 0x41, 0x20000, 0x4E00});
  ASSERT_EQ(PrepareAndDraw(sheet, surface, params), 0);
  const std::vector<std::string> glyphs = surface.CallsStartingWith("Text ");
  const std::vector<std::string> expected = {
      "Text 200,200 font=1000 bk=1 \"一\"", "Text 1200,200 font=1000 bk=1 \"丁\"",
      "Text 2200,200 font=1000 bk=1 \"丂\"", "Text 3200,200 font=1000 bk=1 \"七\"",
      "Text 200,1300 font=1000 bk=1 \"丄\""};
  ASSERT_EQ(glyphs.size(), 2u + expected.size());  // after the subtitle and page number
  EXPECT_EQ(std::vector<std::string>(glyphs.begin() + 2, glyphs.end()), expected);
}

TEST(TextSample, FontWiderThanThePageReturns58AndDrawsNothing) {
  RecordingSurface surface;
  SampleParams params;
  // One more than the 4400 that the margins leave, so not even a single glyph fits on a line.
  params.fontSize1 = 4401;
  KX_TextSample sheet;
  EXPECT_EQ(PrepareAndDraw(sheet, surface, params), 58);
  EXPECT_EQ(Lines(surface), " |");
}

TEST(TextSample, PageNarrowerThanItsMarginsReturns58) {
  // 300 wide: the content area is -100 wide, and must not loop for ever.
  RecordingSurface surface(300, 6800);
  SampleParams params;
  params.fontSize1 = 50;
  KX_TextSample sheet;
  EXPECT_EQ(PrepareAndDraw(sheet, surface, params), 58);
}

}  // namespace

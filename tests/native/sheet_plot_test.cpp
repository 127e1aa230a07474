/*
 * Tests a text form of drawn sheets, from its lines to calls on a surface. ParseSheetPlot turns
 * the text into a page size and a list of items, or returns nothing and puts the offending line
 * into error; FormatSheetPlot writes the text back. DrawSheetPlot replays the items scaled to
 * another page, and the recording surface shows the positions, the page calls and whether fonts
 * and pens were released. Both halves share the sheet kSheet.
 */
#include "sheet_plot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_surface.h"
#include "sheet_plot_drawing.h"

namespace {

// The dotted line starts at 4600 6600, the far corner of the page, so a coordinate equal to the
// width or height is still accepted.
const std::string kSheet =
    "kxop-sheet 4600 6600\n"
    "page\n"
    "text 0 0 120 U+54C0 outline, 1.0 units, 0.07\xE2\x80\xB0\n"
    "line 0 144 800 144\n"
    "dotted 4600 6600 10 20\n"
    "page\n"
    "line 1 2 3 4\n";

TEST(SheetPlot, ReadsWhatItWrites) {
  std::string error;
  const std::optional<SheetPlot> plot = ParseSheetPlot(kSheet, error);
  ASSERT_TRUE(plot) << error;
  EXPECT_EQ(plot->width, 4600);
  // A page mark is an item of its own: two pages, a text, two lines and a dotted line make 6, and
  // the text has index 1.
  EXPECT_EQ(plot->items.size(), 6u);
  EXPECT_EQ(plot->items[1].text, "U+54C0 outline, 1.0 units, 0.07\xE2\x80\xB0");
  EXPECT_EQ(plot->items[3].call, PlotCall::Dotted);
  EXPECT_EQ(FormatSheetPlot(*plot), kSheet);
}

TEST(SheetPlot, RefusesWhatIsNoSheetWithinItsPage) {
  struct Case {
    const char* text;
    const char* line;  // the one named
  };
  const Case cases[] = {
      {"", "empty"},
      {"kxop-sheet 0 10\npage\n", "line 1"},
      {"kxop-sheet 10 10 10\n", "line 1"},
      {"sheet 10 10\n", "line 1"},
      {"kxop-sheet 10 10\nline 1 1 2 2\n", "line 2: drawn before the first page"},
      {"kxop-sheet 10 10\npage\nline 1 1 11 2\n", "line 3"},
      {"kxop-sheet 10 10\npage\nline 1 1 2\n", "line 3"},
      {"kxop-sheet 10 10\npage\nline -1 1 2 2\n", "line 3"},
      {"kxop-sheet 10 10\npage\ntext 1 1 5 small\n", "line 3"},
      {"kxop-sheet 10 10\npage\ntext 1 1 100 \n", "line 3"},
      {"kxop-sheet 10 10\npage\ntext 1 1 100 a\tb\n", "line 3"},
      {"kxop-sheet 10 10\npage\ncircle 1 1 2 2\n", "line 3"},
      {"kxop-sheet 10 10\npage x\n", "line 2"},
      {"kxop-sheet 99999999 10\n", "line 1"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseSheetPlot(c.text, error)) << c.text;
    // rfind from position 0 is a test for how the message starts, so a reason may follow the line
    // number.
    EXPECT_EQ(error.rfind(c.line, 0), 0u) << c.text << ": " << error;
  }
  // One byte more than the limit in an otherwise valid sheet, so only the length can be the cause.
  std::string tooLong =
      "kxop-sheet 10 10\npage\ntext 1 1 100 " + std::string(kMostPlotTextBytes + 1, 'a') + "\n";
  std::string error;
  EXPECT_FALSE(ParseSheetPlot(tooLong, error));
}

// The scale is the smaller of 2300 / 4600 = 0.5 and 9000 / 6600 = 1.36, used for both axes; the
// larger would push the plot off the right edge.
TEST(SheetPlotDrawing, FitsThePlotToThePageInProportion) {
  std::string error;
  const std::optional<SheetPlot> plot = ParseSheetPlot(kSheet, error);
  ASSERT_TRUE(plot) << error;
  // Half as wide as the plot and higher: everything at half its size.
  RecordingSurface surface(2300, 9000);
  std::string failed;
  ASSERT_TRUE(DrawSheetPlot(*plot, surface, u"Face", failed)) << failed;
  const std::vector<std::string> texts = surface.CallsStartingWith("Text ");
  ASSERT_EQ(texts.size(), 1u);
  // 12 points are 100 dots of 600 an inch: 50 here, as a height for the em.
  EXPECT_EQ(texts[0].rfind("Text 0,0 font=-50 ", 0), 0u) << texts[0];
  EXPECT_NE(texts[0].find("U+54C0 outline"), std::string::npos) << texts[0];
  EXPECT_EQ(surface.CallsStartingWith("MoveTo "),
            (std::vector<std::string>{"MoveTo 0,72", "MoveTo 2300,3300", "MoveTo 1,1"}));
  EXPECT_EQ(surface.CallsStartingWith("LineTo "),
            (std::vector<std::string>{"LineTo 400,72", "LineTo 5,10", "LineTo 2,2"}));
  EXPECT_EQ(surface.CallsStartingWith("StartPage").size(), 2u);
  EXPECT_EQ(surface.CallsStartingWith("EndPage").size(), 2u);
  EXPECT_EQ(surface.LiveFonts(), 0);
  EXPECT_EQ(surface.LivePens(), 0);
}

// Refusing the second StartPage or the first EndPage stops the drawing at nearly the same place:
// the first page's two lines are drawn, the second page's is not. Hence two LineTo calls either
// way, and the message must tell the cases apart.
TEST(SheetPlotDrawing, NamesThePageCallThatFailedAndReleasesItsTools) {
  std::string error;
  const std::optional<SheetPlot> plot = ParseSheetPlot(kSheet, error);
  ASSERT_TRUE(plot) << error;
  for (const bool start : {true, false}) {
    RecordingSurface surface;
    if (start)
      surface.FailStartPage(2);
    else
      surface.FailEndPage(1);
    std::string failed;
    EXPECT_FALSE(DrawSheetPlot(*plot, surface, u"Face", failed));
    // The text is checked only up to the minus sign; the error number after it is left open.
    EXPECT_EQ(failed.rfind(start ? "StartPage() failed with -" : "EndPage() failed with -", 0), 0u)
        << failed;
    EXPECT_EQ(surface.CallsStartingWith("LineTo ").size(), 2u) << start;
    EXPECT_EQ(surface.LiveFonts(), 0);
    EXPECT_EQ(surface.LivePens(), 0);
  }
}

}  // namespace

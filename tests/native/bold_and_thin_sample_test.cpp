/*
 * Checks a sheet that draws a grid at each of two sizes and then a guide cell, again through the
 * log of a recording surface. The tests follow the order of the drawing: first the glyphs of the
 * whole sheet, then every call of the guide cell, then only its lines for various box data.
 * PrepareAndDraw runs both steps of the sheet; ShowFaces has to come before it where the expected
 * calls name their faces.
 */
#include <gtest/gtest.h>

#include "sheet_run.h"
#include "sheets/kx_bold_and_thin_sample.h"

namespace {

const std::string kExtB = Utf8(CodeToText(0x20000));

// Sizes 100, 200 and 300; the one code U+20000.
SampleParams Params() {
  SampleParams params;
  params.fontSize1 = 100;
  params.fontSize2 = 200;
  params.fontSize3 = 300;
  params.refFontName = "";
  return params;
}

struct PartsCase {
  const char* name;
  const char* refFontName;
  bool realCode;
  std::int32_t fontSize3;
  ResultCode result;
  std::vector<std::string> glyphs;  // grid glyphs and the guide cell's, in order
};

TEST(BoldAndThinSample, GridsAtTwoSizesThenTheGuideSectionEachAfterAnEmptyLine) {
  const std::string g = "\"一\"";
  const std::string e = "\"" + kExtB + "\"";
  const std::string clip = " [100,200,4600,6600] font=300 face=黑体 bk=1 ";
  // Each part moves the cursor by its row of 1.1 times the size and then by an empty line of the
  // size itself: 205 + 110 + 100 = 415, then 415 + 220 + 200 = 835. Reference grids show the
  // listed code even when the main grids count from U+4E00. In the last case both grids are
  // already drawn when 58 is returned.
  const PartsCase cases[] = {
      {"no reference font",
       "",
       false,
       300,
       0,
       {"Text 200,205 font=100 face=黑体 bk=1 " + g, "Text 200,415 font=200 face=黑体 bk=1 " + g,
        "Clipped 200,835" + clip + g}},
      {"reference grids before each",
       "\xCB\xCE\xCC\xE5",
       false,
       300,
       0,
       {"Text 200,205 font=100 face=宋体 bk=1 " + e, "Text 200,415 font=100 face=黑体 bk=1 " + g,
        "Text 200,625 font=200 face=宋体 bk=1 " + e, "Text 200,1045 font=200 face=黑体 bk=1 " + g,
        "Clipped 200,1465" + clip + g}},
      {"real codes",
       "",
       true,
       300,
       0,
       {"Text 200,205 font=100 face=黑体 bk=1 " + e, "Text 200,415 font=200 face=黑体 bk=1 " + e,
        "Clipped 200,835" + clip + e}},
      {"guide cell wider than the page",
       "",
       false,
       4301,
       58,
       {"Text 200,205 font=100 face=黑体 bk=1 " + g, "Text 200,415 font=200 face=黑体 bk=1 " + g}},
  };
  for (const PartsCase& c : cases) {
    RecordingSurface surface;
    surface.ShowFaces();
    SampleParams params = Params();
    params.refFontName = c.refFontName;
    params.realCode = c.realCode;
    params.fontSize3 = c.fontSize3;
    KX_BoldAndThinSample sheet;
    sheet.SetCodes({0x20000});
    EXPECT_EQ(PrepareAndDraw(sheet, surface, params), c.result) << c.name;
    std::vector<std::string> glyphs;
    // The frame, the reference glyph and its code use other faces, so filtering by these two
    // leaves just the grid glyphs and the guide cell's.
    for (const std::string& call : surface.calls())
      if (call.find(" face=黑体 ") != std::string::npos ||
          call.find(" face=宋体 ") != std::string::npos)
        glyphs.push_back(call);
    EXPECT_EQ(glyphs, c.glyphs) << c.name;
    EXPECT_EQ(surface.LivePens(), 0) << c.name;
    // Six fonts of every sheet and the two reference slots; fonts made for the reference grids
    // must not add to them, even when Draw fails.
    EXPECT_EQ(surface.LiveFonts(), 8) << c.name;  // reference grid fonts released
  }
}

TEST(BoldAndThinSample, GuideCellHoldsGuidesGlyphFrameAndTheReferenceGlyphWithItsCode) {
  RecordingSurface surface;
  surface.ShowFaces();
  SampleParams params = Params();
  KX_BoldAndThinSample sheet;
  sheet.SetCodes({0x20000});
  ASSERT_EQ(PrepareAndDraw(sheet, surface, params), 0);
  // The cell is 300 square from 200,835, with guides through its middle. They are drawn before the
  // glyph, the frame after it. The code stands to the right of the reference glyph, at 200 + 180,
  // and 90 lower, so that both end at the same height: 1135 + 180 = 1225 + 90.
  const std::vector<std::string> expected = {
      "Pen 1",
      "MoveTo 350,835",
      "LineTo 350,1135",
      "MoveTo 200,985",
      "LineTo 500,985",
      "Pen 2000",
      "Clipped 200,835 [100,200,4600,6600] font=300 face=黑体 bk=1 \"一\"",
      "MoveTo 200,835",
      "LineTo 500,835",
      "LineTo 500,1135",
      "LineTo 200,1135",
      "LineTo 200,835",
      "Text 200,1135 font=180 face=墨岚砚秀扩展B bk=1 \"" + kExtB + "\"",
      "Text 380,1225 font=90 face=墨岚砚秀_输出样张_V1.0 bk=1 \"20000\"",
  };
  const std::vector<std::string>& calls = surface.calls();
  // Only the tail of the log is compared; with fewer calls than expected the iterator below would
  // fall before the beginning.
  ASSERT_GE(calls.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(calls.end() - expected.size(), calls.end()), expected);
}

struct BoxCase {
  const char* name;
  double centerX;
  double centerY;
  std::int32_t width;
  std::int32_t height;
  std::int32_t upem;
  double xFactor;
  double yFactor;
  std::string lines;
};

// The lines of the guide cell: guides, frame, design box.
std::string CellLines(const RecordingSurface& surface) {
  std::string lines;
  bool inCell = false;
  for (const Recorded& r : Parsed(surface)) {
    if (r.call == "Pen") inCell = true;
    if (!inCell) continue;
    if (r.call == "Text") break;  // the reference glyph
    if (r.call == "MoveTo" || r.call == "LineTo")
      lines += std::string(" ") + r.call[0] + std::to_string(r.x) + "," + std::to_string(r.y);
  }
  return lines;
}

TEST(BoldAndThinSample, FrameWidthGuidesAndDesignBoxFollowTheBoxData) {
  const std::string frame = " M200,835 L500,835 L500,1135 L200,1135 L200,835";
  const std::string guides = " M350,835 L350,1135 M200,985 L500,985";
  // Centres more than 15 apart scale the width by centerX / centerY: 300 * 100 / 116 gives 258, so
  // the right edge is 458, while the vertical guide stays at 350. A centerY of 0 keeps the full
  // width. The design box is scaled by 300 / 1000: 801 by 700 becomes 240 by 210 around 200 + 150
  // and 835 + 147, hence 230 to 470 and 877 to 1087.
  const BoxCase cases[] = {
      {"defaults", 0, 0, 0, 0, 1000, 0.5, 0.5, guides + frame},
      {"centres 15 apart", 100, 115, 0, 0, 1000, 0.5, 0.5, guides + frame},
      {"centres 16 apart", 100, 116, 0, 0, 1000, 0.5, 0.5,
       " M350,835 L350,1135 M200,985 L458,985 M200,835 L458,835 L458,1135 L200,1135 L200,835"},
      {"centre y 0", 16, 0, 0, 0, 1000, 0.5, 0.5, guides + frame},
      {"guides on the edges", 0, 0, 0, 0, 1000, 0, 0,
       " M200,835 L200,1135 M200,835 L500,835" + frame},
      {"design box", 500, 490, 801, 700, 1000, 0.5, 0.5,
       guides + frame + " M230,877 L470,877 L470,1087 L230,1087 L230,877"},
      {"no design box without upem", 500, 490, 801, 700, 0, 0.5, 0.5, guides + frame},
  };
  for (const BoxCase& c : cases) {
    RecordingSurface surface;
    SampleParams params = Params();
    params.boxData.centerX = c.centerX;
    params.boxData.centerY = c.centerY;
    params.boxData.width = c.width;
    params.boxData.height = c.height;
    params.upem = c.upem;
    params.xFactor = c.xFactor;
    params.yFactor = c.yFactor;
    KX_BoldAndThinSample sheet;
    sheet.SetCodes({0x4E00});
    ASSERT_EQ(PrepareAndDraw(sheet, surface, params), 0) << c.name;
    EXPECT_EQ(CellLines(surface), c.lines) << c.name;
  }
}

TEST(BoldAndThinSample, ReferenceSlotsAreTheSampleFacesAt18Points) {
  RecordingSurface surface;
  SampleParams params = Params();
  // The reference font name leaves these two slots alone: they keep the sample faces.
  params.refFontName = "\xCB\xCE\xCC\xE5";
  Opened<KX_BoldAndThinSample> sheet;
  sheet.SetSurface(&surface);
  sheet.Prepare(&params);
  for (const auto& [slot, face] : {std::pair{FontSlot::kReference, "墨岚砚秀_输出样张_V1.0"},
                                   std::pair{FontSlot::kReferenceExtB, "墨岚砚秀扩展B"}}) {
    const int index = static_cast<int>(slot);
    const RecordingSurface::Font* font = surface.FontOf(sheet.FontAt(slot));
    ASSERT_NE(font, nullptr) << index;
    EXPECT_EQ(font->size, 180) << index;
    EXPECT_EQ(Utf8(font->face), face) << index;
  }
}

}  // namespace

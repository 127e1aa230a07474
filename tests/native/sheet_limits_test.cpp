// Values that no page can be laid out with, from the parameters or from the
// surface: the sheet ends with 42 (a parameter or device value that is NaN,
// infinite or out of the device range) or 58 (a text extent too large), and
// draws nothing absurd.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "sheet_run.h"
#include "sheets/kx_bold_and_thin_sample.h"
#include "sheets/kx_contrast_sample.h"
#include "sheets/kx_library_sample.h"
#include "sheets/kx_list_sample.h"
#include "sheets/kx_multi_contrast_sample.h"
#include "sheets/kx_text_sample.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();

using Create = std::function<std::unique_ptr<KX_BaseSample>()>;

// Matches the Create signature, so the tables below can build a fresh sheet for each case. Callers
// delete the sheet through KX_BaseSample, which therefore needs a virtual destructor.
template <class Sheet>
std::unique_ptr<KX_BaseSample> Make() {
  return std::make_unique<Sheet>();
}

// A contrast sheet with forty reference faces, for the case in which one font's width is
// acceptable and only the sum is too large.
std::unique_ptr<KX_BaseSample> ContrastWithForty() {
  auto sheet = std::make_unique<KX_ContrastSample>();
  sheet->SetRefFontNames(FaceList(40, u"甲"));
  return sheet;
}

struct Kind {
  const char* name;
  Create create;
  std::int32_t libraryType;
};

// The library sheet stands here twice because libraryType, 0 or 1, selects its layout; the other
// kinds run with 0.
const Kind kKinds[] = {
    {"bold-and-thin", Make<KX_BoldAndThinSample>, 0},
    {"list", Make<KX_ListSample>, 0},
    {"contrast", Make<KX_ContrastSample>, 0},
    {"text", Make<KX_TextSample>, 0},
    {"library grid", Make<KX_LibrarySample>, 0},
    {"library groups", Make<KX_LibrarySample>, 1},
    {"multi-contrast", Make<KX_MultiContrastSample>, 0},
};

// Whether every point drawn lies on the page.
bool OnPage(const RecordingSurface& surface, std::int32_t width, std::int32_t height) {
  // The edges count as on the page. Only the recorded position is tested: the extent of a text
  // that starts there is not added.
  for (const Recorded& r : Parsed(surface))
    if (r.x < 0 || r.x > width || r.y < 0 || r.y > height) return false;
  return true;
}

// The result of a run, split at the call of Draw, so that a test can tell what Draw recorded from
// the frame that Prepare recorded before it.
struct Drawing {
  ResultCode result;
  std::size_t preparedCalls;  // recorded before Draw
};

// Takes a sheet through surface, filter, Prepare and Draw in that order. The result of Prepare is
// not looked at: a failure there has to show in what Draw returns.
Drawing PrepareThenDraw(KX_BaseSample& sheet, RecordingSurface& surface,
                        const SampleParams& params) {
  sheet.SetSurface(&surface);
  sheet.SetPageFilter(false);
  sheet.Prepare(&params);
  // Read before Draw runs; taken afterwards, the size would include Draw's own calls and the
  // comparisons would prove nothing.
  const std::size_t prepared = surface.calls().size();
  return {sheet.Draw(), prepared};
}

TEST(SheetLimits, RowSpacingThatGivesNoPitchEndsEveryKindWith42BeforeItsFirstRow) {
  for (const double factor : {1e12, kNaN, kInf, -kInf, -3.0}) {
    for (const Kind& kind : kKinds) {
      const std::string name = std::string(kind.name) + ", factor " + std::to_string(factor);
      RecordingSurface surface;
      SampleParams params;
      params.rowSpacingFactor = factor;
      params.libraryType = kind.libraryType;
      std::unique_ptr<KX_BaseSample> sheet = kind.create();
      const Drawing d = PrepareThenDraw(*sheet, surface, params);
      EXPECT_EQ(d.result, 42) << name;
      EXPECT_EQ(surface.calls().size(), d.preparedCalls) << name;
    }
  }
}

// The pitch, 12 + 12 * 1e6, is still a valid device value but far higher than the page. One row
// then fits on each page, and the three rows of codes take three pages.
TEST(SheetLimits, LargeFiniteRowSpacingSetsARowOnEachPage) {
  RecordingSurface surface;
  SampleParams params;
  params.rowSpacingFactor = 1e6;  // a pitch of 12000012
  KX_TextSample sheet;
  // The page is 4800 wide and its margins take 400; 4400 / 12 leaves room for 366 whole glyphs.
  sheet.SetCodes(Consecutive(0x4E00, 3 * 366));  // 366 glyphs a line
  EXPECT_EQ(PrepareAndDraw(sheet, surface, params), 0);
  EXPECT_EQ(surface.CallsStartingWith("StartPage").size(), 3u);
  EXPECT_TRUE(OnPage(surface, 4800, 6800));
}

// One change to otherwise usable parameters, so that a failing case points to the value named in
// it.
struct CellCase {
  const char* name;
  std::function<void(SampleParams&)> set;
};

// NaN compares false with every number, so a check written as "below the minimum or above the
// maximum" would let it pass. The NaN cases guard against that, the finite ones against a check
// that only looks for NaN and infinity.
TEST(SheetLimits, GuideCellsThatLeaveTheDeviceRangeEndTheSheetWith42AndAreNotDrawn) {
  const CellCase cases[] = {
      {"xFactor NaN", [](SampleParams& p) { p.xFactor = kNaN; }},
      {"xFactor infinite", [](SampleParams& p) { p.xFactor = kInf; }},
      {"xFactor 1e300", [](SampleParams& p) { p.xFactor = 1e300; }},
      {"xFactor -1e12", [](SampleParams& p) { p.xFactor = -1e12; }},
      {"yFactor NaN", [](SampleParams& p) { p.yFactor = kNaN; }},
      {"yFactor 1e300", [](SampleParams& p) { p.yFactor = 1e300; }},
      {"centre x NaN",
       [](SampleParams& p) {
         // The first two values of boxData are the centre, x before y.
         p.boxData = {kNaN, 490, 801, 700};
       }},
      {"centre x 1e300 stretches the frame",
       [](SampleParams& p) {
         // The box has no size here, so the centre alone must carry the cell out of the range.
         p.boxData = {1e300, 490, 0, 0};
       }},
      {"centre y 1e-300 stretches the frame",
       [](SampleParams& p) {
         // A value near zero does as much harm as a huge one once it divides: 100 / 1e-300 is
         // 1e302.
         p.boxData = {100, 1e-300, 0, 0};
       }},
      {"box edges beyond any em",
       [](SampleParams& p) {
         p.boxData = {1e18, 1e18, 801, 700};
       }},
      {"upem 1 scales the box",
       [](SampleParams& p) {
         // Box units are divided by upem, so with 1 unit per em a centre of 5e8 at font size 300
         // lies 1.5e11 dots out.
         p.boxData = {5e8, 5e8, 1000000000, 1000000000};
         p.upem = 1;
       }},
  };
  for (const CellCase& c : cases) {
    RecordingSurface surface;
    SampleParams params;
    // The size of the guide's font. With 300 and an ordinary box the guide can be drawn, as the
    // next test shows, so a 42 here comes from the changed value.
    params.fontSize3 = 300;
    c.set(params);
    KX_BoldAndThinSample sheet;
    sheet.SetCodes({0x4E00, 0x4E01});
    EXPECT_EQ(PrepareAndDraw(sheet, surface, params), 42) << c.name;
    EXPECT_TRUE(surface.CallsStartingWith("Pen").empty()) << c.name;  // no guide drawn
    EXPECT_TRUE(OnPage(surface, 4800, 6800)) << c.name;               // the grids before
  }
}

// Taken as unsigned, -1 makes the box about 801 / 4294967295 * 300 = 0.00006 dots wide, so its
// offsets vanish and it starts at the same point as the cell's frame. Taken as signed, 500 / -1 *
// 300 would put the centre 150000 dots to the other side.
TEST(SheetLimits, UpemIsReadUnsignedSoThatMinusOneShrinksTheBoxToTheCellsCorner) {
  RecordingSurface surface;
  SampleParams params;
  params.fontSize3 = 300;
  params.boxData = {500, 490, 801, 700};
  params.upem = -1;  // 4294967295 units per em
  KX_BoldAndThinSample sheet;
  sheet.SetCodes({0x4E00});
  ASSERT_EQ(PrepareAndDraw(sheet, surface, params), 0);
  // The last two: the cell's frame, the design box.
  const std::vector<std::string> moves = surface.CallsStartingWith("MoveTo ");
  // Must stop the test when it fails: with fewer than two moves, size() - 2 would wrap round and
  // index far outside the vector.
  ASSERT_GE(moves.size(), 2u);
  EXPECT_EQ(moves.back(), moves[moves.size() - 2]);
}

// Metrics of a surface: "中" in the font of the given face or weight is
// height high; everything else as high as its size.
RecordingSurface::Metrics TallFont(const std::u16string& face, std::int32_t weight,
                                   SurfaceSize size) {
  // Captures by copy, because the surface calls this long after the arguments are gone. A matching
  // font gives the same size for any text; otherwise the width grows with the length, so three
  // UTF-16 units at size 12 measure 36 by 12. A weight of 0 leaves the match to the face alone.
  return [=](const RecordingSurface::Font& font, const std::u16string& text) {
    if (font.face == face || (weight != 0 && font.weight == weight)) return size;
    return SurfaceSize{font.size * static_cast<std::int32_t>(text.size()), font.size};
  };
}

// set also receives the surface, since its metrics must be in place before the sheet measures
// anything. drawnByDraw tells how far Draw came before it gave up.
struct MetricCase {
  const char* name;
  Create create;
  std::function<void(SampleParams&, RecordingSurface&)> set;
  ResultCode result;
  std::size_t drawnByDraw;  // calls that Draw adds
};

TEST(SheetLimits, TextExtentsBeyondTheDeviceRangeEndTheSheetWith58) {
  const MetricCase cases[] = {
      {"text as high as its size, 2147483647", Make<KX_TextSample>,
       [](SampleParams& p, RecordingSurface&) { p.fontSize1 = kMaxInt; }, 58, 0},
      {"negative height", Make<KX_ListSample>,
       [](SampleParams&, RecordingSurface& s) {
         // 黑体 is the default fontName. The width of 12 is fine, so the height needs a lower bound
         // of its own.
         s.SetMetrics(TallFont(u"黑体", 0, {12, -5}));
       },
       58, 0},
      {"glyphs as high as 2147483647", Make<KX_ListSample>,
       [](SampleParams& p, RecordingSurface&) { p.fontSize1 = kMaxInt; }, 58, 0},
      {"captions 1e9 high, a code column 2.5e9 wide", Make<KX_ContrastSample>,
       [](SampleParams&, RecordingSurface& s) {
         s.SetMetrics([](const RecordingSurface::Font& font, const std::u16string& text) {
           // Only 中 in the size 90 font is raised. Its 1e9 still fits in 32 bits, but a column 2.5
           // times as wide, 2.5e9, does not, so the derived width must be checked too.
           const std::int32_t h = font.size == 90 && text == u"中" ? 1000000000 : font.size;
           return SurfaceSize{h * static_cast<std::int32_t>(text.size()), h};
         });
       },
       58, 0},
      {"forty list fonts 60000000 wide", ContrastWithForty,
       [](SampleParams&, RecordingSurface& s) {
         // 40 * 60000000 is 2400000000, above the 32-bit maximum of 2147483647, though each font
         // alone is far below it.
         s.SetMetrics(TallFont(u"甲", 0, {60000000, 60000000}));
       },
       58, 0},
      {"list fonts 1e9 high", Make<KX_MultiContrastSample>,
       [](SampleParams&, RecordingSurface& s) {
         s.SetMetrics(TallFont(u"黑体", 0, {1000000000, 1000000000}));
       },
       58, 0},
      {"guide font 1e9 high, after the grids", Make<KX_BoldAndThinSample>,
       [](SampleParams& p, RecordingSurface& s) {
         p.fontSize3 = 7;
         s.SetMetrics([](const RecordingSurface::Font& font, const std::u16string& text) {
           // Size 7 singles out the guide font, set just above. The grids measure normally and
           // record their 4 * 2 = 8 glyphs before the guide fails.
           const std::int32_t h = font.size == 7 ? 1000000000 : font.size;
           return SurfaceSize{h * static_cast<std::int32_t>(text.size()), h};
         });
       },
       58, 8},  // four grids of two glyphs
      {"guide font -100 high, a cell pitch of 0", Make<KX_BoldAndThinSample>,
       [](SampleParams& p, RecordingSurface&) { p.fontSize3 = -100; }, 58, 8},
  };
  for (const MetricCase& c : cases) {
    RecordingSurface surface;
    SampleParams params;
    c.set(params, surface);
    std::unique_ptr<KX_BaseSample> sheet = c.create();
    sheet->SetCodes({0x4E00, 0x4E01});
    const Drawing d = PrepareThenDraw(*sheet, surface, params);
    EXPECT_EQ(d.result, c.result) << c.name;
    EXPECT_EQ(surface.calls().size() - d.preparedCalls, c.drawnByDraw) << c.name;
    EXPECT_TRUE(OnPage(surface, 4800, 6800)) << c.name;
  }
}

// The page is begun before its frame is measured, so StartPage remains the only call. The later
// Draw must report the failure and add nothing, and a column capacity of 0 shows that no layout
// was made.
TEST(SheetLimits, AFrameWhoseTextCannotBeMeasuredIsNotDrawn) {
  struct FrameCase {
    const char* name;
    Create create;
    RecordingSurface::Metrics metrics;
  };
  const FrameCase cases[] = {
      {"title 2147483647 wide", Make<KX_MultiContrastSample>,
       TallFont(u"", 700, {kMaxInt, 120})},  // the bold title font
      {"title 2147483647 high", Make<KX_MultiContrastSample>, TallFont(u"", 700, {900, kMaxInt})},
      {"subtitle 2147483647 wide", Make<KX_TextSample>,
       TallFont(u"墨岚砚秀_输出样张_V1.0", 0, {kMaxInt, 90})},
  };
  for (const FrameCase& c : cases) {
    RecordingSurface surface;
    surface.SetMetrics(c.metrics);
    SampleParams params;
    std::unique_ptr<KX_BaseSample> sheet = c.create();
    EXPECT_EQ(PrepareAndDraw(*sheet, surface, params), 58) << c.name;
    EXPECT_EQ(surface.calls(), std::vector<std::string>{"StartPage"}) << c.name;
    EXPECT_EQ(sheet->ColumnCapacity(), 0) << c.name;
  }
}

TEST(SheetLimits, APageSizeOutsideTheDeviceRangeBeginsNoPageAndGives42) {
  // The first three pairs spoil one side and leave the other at its usual value, so the width and
  // the height are each tested alone.
  const SurfaceSize pages[] = {{-5, 6800}, {kMaxInt, 6800}, {4800, kMinInt}, {0, 1 << 27}};
  for (const SurfaceSize page : pages) {
    for (const Kind& kind : kKinds) {
      const std::string name = std::string(kind.name) + ", page " + std::to_string(page.cx) +
                               " x " + std::to_string(page.cy);
      RecordingSurface surface(page.cx, page.cy);
      SampleParams params;
      params.libraryType = kind.libraryType;
      std::unique_ptr<KX_BaseSample> sheet = kind.create();
      EXPECT_EQ(PrepareAndDraw(*sheet, surface, params), 42) << name;
      // Stricter than for a frame that cannot be measured: here not even StartPage may be
      // recorded, since the size is refused before a page begins.
      EXPECT_TRUE(surface.calls().empty()) << name;
    }
  }
}

}  // namespace

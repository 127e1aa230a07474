/*
 * Draws the library sheet on a recording surface and checks the recorded calls. DrawLibrary does
 * the whole run for one library type and hands back the surface with the result code, and the
 * tests then read the calls either as raw strings or parsed into records. Types 1 and 2 are laid
 * out in numbered groups, type 0 as a plain grid, and other types are refused.
 */
#include <gtest/gtest.h>

#include "sheet_run.h"
#include "sheets/kx_library_sample.h"

namespace {

// Glyphs 100: rows 110 apart, glyphs from x = 100 to 4600, 46 a row.
constexpr std::int32_t kGlyph = 100;

struct Drawn {
  RecordingSurface surface;
  ResultCode result;
};

// The surface sits on the heap with the result, so its recorded calls outlive the sheet, which is
// destroyed on return. The default page range of 1 to 999 covers all pages of these tables.
std::unique_ptr<Drawn> DrawLibrary(std::int32_t type, std::int32_t startPage = 1,
                                   std::int32_t endPage = 999, std::int32_t glyph = kGlyph) {
  auto drawn = std::make_unique<Drawn>();
  SampleParams params;
  params.fontSize1 = glyph;
  params.libraryType = type;
  params.startPage = startPage;
  params.endPage = endPage;
  KX_LibrarySample sheet;
  sheet.SetCodes({0x41, 0x42});  // replaced by the repertoire
  drawn->result = PrepareAndDraw(sheet, drawn->surface, params);
  return drawn;
}

bool IsGroupNumber(const Recorded& r) { return r.call == "Clipped"; }
// Page captions are Text calls too and are told apart only by their font size, so this works only
// for sheets drawn at kGlyph.
bool IsGlyph(const Recorded& r) { return r.call == "Text" && r.size == kGlyph; }

TEST(LibrarySample, GroupsBeginWithAnEmptyLineAndTheirNumberAtTheCentre) {
  const std::unique_ptr<Drawn> d = DrawLibrary(1);
  ASSERT_EQ(d->result, 0);
  const std::vector<std::string>& calls = d->surface.calls();
  ASSERT_GT(calls.size(), 5u + 48u);
  // Calls 0 to 4 are the frame of page 1. The number's x is the middle of its clip rectangle, (200
  // + 4600) / 2 = 2400, and its y leaves 100 free below the top at 200. The first glyph row
  // follows 110 lower.
  EXPECT_EQ(calls[5], "Clipped 2400,300 [200,200,4600,6600] font=100 bk=2 \"000\"");
  EXPECT_EQ(calls[6], "Text 100,410 font=100 bk=1 \"" + Utf8(u"\u3220") + "\"");
  // The glyph at 4600 reaches past the right edge and still ends the row.
  EXPECT_EQ(calls[6 + 45].substr(0, 14), "Text 4600,410 ");
  EXPECT_EQ(calls[6 + 46].substr(0, 13), "Text 100,520 ");
}

TEST(LibrarySample, GroupedTypesHave28GroupsOf256AndAShortLastOne) {
  struct Case {
    std::int32_t type;
    std::size_t glyphs;
    std::string lastNumber;
    int lastGroup;
  };
  // 27 full groups hold 27 x 256 = 6912 glyphs, leaving 7016 - 6912 = 104 and 7075 - 6912 = 163
  // for group "027".
  for (const Case& c : {Case{1, 7016, "027", 104}, Case{2, 7075, "027", 163}}) {
    const std::unique_ptr<Drawn> d = DrawLibrary(c.type);
    ASSERT_EQ(d->result, 0) << c.type;
    std::vector<std::string> numbers;
    std::size_t glyphs = 0;
    int sinceLastNumber = 0;
    for (const Recorded& r : Parsed(d->surface)) {
      if (IsGroupNumber(r)) {
        numbers.push_back(r.text);
        // Restarting the count at each number leaves the size of the last group when the loop
        // ends.
        sinceLastNumber = 0;
      } else if (IsGlyph(r)) {
        ++glyphs;
        ++sinceLastNumber;
      }
    }
    ASSERT_EQ(numbers.size(), 28u) << c.type;
    EXPECT_EQ(numbers.front(), "000") << c.type;
    EXPECT_EQ(numbers.back(), c.lastNumber) << c.type;
    EXPECT_EQ(glyphs, c.glyphs) << c.type;
    EXPECT_EQ(sinceLastNumber, c.lastGroup) << c.type;
  }
}

TEST(LibrarySample, GroupNumbersOnlyOnPagesInTheRangeEvenWithTheFilterOff) {
  // The page filter stays off here, so glyphs are drawn on all pages, and the range 2 to 3 limits
  // the group numbers alone.
  const std::unique_ptr<Drawn> d = DrawLibrary(1, 2, 3);
  ASSERT_EQ(d->result, 0);
  int page = 0;
  int numbers = 0;
  std::size_t glyphs = 0;
  for (const Recorded& r : Parsed(d->surface)) {
    if (r.call == "StartPage") ++page;
    if (IsGroupNumber(r)) {
      ++numbers;
      EXPECT_TRUE(page == 2 || page == 3) << "group " << r.text << " on page " << page;
    }
    if (IsGlyph(r)) ++glyphs;
  }
  // Pages outside the range must exist on both sides, or the check inside the loop would prove
  // nothing.
  EXPECT_GT(page, 3);
  EXPECT_GT(numbers, 0);
  EXPECT_EQ(glyphs, 7016u);
}

TEST(LibrarySample, TypeZeroIsTheBaseGridWithoutGroupNumbers) {
  const std::unique_ptr<Drawn> d = DrawLibrary(0);
  ASSERT_EQ(d->result, 0);
  EXPECT_EQ(d->surface.calls()[5], "Text 200,200 font=100 bk=1 \"啊\"");
  EXPECT_TRUE(d->surface.CallsStartingWith("Clipped").empty());
  EXPECT_EQ(d->surface.CallsStartingWith("Text ").size(), 6763u + 2u * 3u);  // 3 page frames
}

TEST(LibrarySample, UnknownTypesReturn59AndFontsWiderThanThePage58) {
  struct Case {
    std::int32_t type;
    std::int32_t glyph;
    ResultCode result;
  };
  // 4401 is one more than the 4400 between x = 200 and x = 4600.
  for (const Case& c :
       {Case{3, kGlyph, 59}, Case{-1, kGlyph, 59}, Case{1, 4401, 58}, Case{0, 4401, 58}}) {
    const std::unique_ptr<Drawn> d = DrawLibrary(c.type, 1, 999, c.glyph);
    EXPECT_EQ(d->result, c.result) << c.type;
    // Preparing the sheet has already drawn the frame by the time drawing is refused.
    EXPECT_EQ(d->surface.calls().size(), 5u) << c.type;  // page 1's frame only
  }
}

}  // namespace

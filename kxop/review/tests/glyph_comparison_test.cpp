#include "glyph_comparison.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "file_bytes.h"
#include "glyph_file.h"
#include "outline_extractor.h"
#include "review_fixtures.h"

namespace {

std::vector<uint32_t> CodesOf(const std::vector<ChangedGlyph>& changed) {
  std::vector<uint32_t> codes;
  for (const ChangedGlyph& glyph : changed) codes.push_back(glyph.code);
  return codes;
}

std::vector<uint32_t> Sorted(std::vector<uint32_t> codes) {
  std::sort(codes.begin(), codes.end());
  return codes;
}

// The glyphs of a font's first face as a glyph file, the glyph maker's way.
std::filesystem::path MadeGlyphFile(const std::filesystem::path& font,
                                    const std::filesystem::path& file,
                                    suite::GlyphFileFormat format) {
  std::vector<glyph_maker::CodeRequest> requests;
  const GlyphVersion version = OpenVersion(font);
  for (uint32_t code : version.codes()) requests.push_back({code, code});
  const glyph_maker::Extraction extraction = glyph_maker::extractGlyphs(font, requests, format);
  EXPECT_TRUE(extraction.set) << extraction.error;
  EXPECT_TRUE(extraction.set && suite::writeGlyphFile(file, *extraction.set));
  return file;
}

// The set of a version's glyphs, every coordinate and advance times
// `factor`, in an em `factor` times as large.
suite::GlyphSet ScaledSet(const GlyphVersion& version, int factor) {
  suite::GlyphSet set;
  set.format = suite::GlyphFileFormat::Vlb;
  set.unitsPerEm = static_cast<uint16_t>(version.unitsPerEm() * factor);
  for (uint32_t code : version.codes()) {
    suite::Glyph glyph;
    EXPECT_FALSE(version.GlyphOf(code, glyph));
    glyph.advance = static_cast<uint16_t>(glyph.advance * factor);
    for (suite::Contour& contour : glyph.contours) {
      for (suite::Point& p : contour) {
        p.x = static_cast<int16_t>(p.x * factor);
        p.y = static_cast<int16_t>(p.y * factor);
      }
    }
    set.glyphs.push_back(glyph);
  }
  return set;
}

// Versions of one em draw only the glyph written again with other outlines;
// versions of two ems draw every glyph.
void ExpectTheFixtureAlterations(const Comparison& comparison, const std::string& name,
                                 bool oneEm = true) {
  EXPECT_EQ(comparison.onlyBefore, std::vector<uint32_t>{Gb2312Hanzi(kRemoved)}) << name;
  EXPECT_EQ(comparison.onlyAfter, std::vector<uint32_t>{Gb2312Hanzi(kAdded)}) << name;
  EXPECT_EQ(CodesOf(comparison.changed), Sorted({Gb2312Hanzi(kMoved), Gb2312Hanzi(kGrown)}))
      << name;
  EXPECT_EQ(comparison.unchanged.size(), kHanzi - 3) << name;
  if (oneEm) {
    EXPECT_EQ(comparison.drawnAlike, std::vector<uint32_t>{Gb2312Hanzi(kRewritten)}) << name;
  } else {
    EXPECT_EQ(comparison.drawnAlike, comparison.unchanged) << name;
  }
  EXPECT_TRUE(comparison.uncomparable.empty()) << name;
}

// Whatever form each version is in, exactly the altered glyphs are found:
// glyphs only written again (in another glyph order, as a composite, with
// contours reordered and starting elsewhere) are not.
TEST(Changes, FindExactlyTheAlteredGlyphsInEveryForm) {
  TempDir temp;
  const struct {
    std::filesystem::path before;
    long beforeFace;
    std::filesystem::path after;
    long afterFace;
  } cases[] = {
      {FixturePath("old.ttf"), 0, FixturePath("new.ttf"), 0},
      {FixturePath("old.otf"), 0, FixturePath("new.otf"), 0},
      {FixturePath("versions.ttc"), 0, FixturePath("versions.ttc"), 1},
      {MadeGlyphFile(FixturePath("old.ttf"), temp.Path("old.vec"), suite::GlyphFileFormat::Vec), 0,
       FixturePath("new.ttf"), 0},
      {FixturePath("old.ttf"), 0,
       MadeGlyphFile(FixturePath("new.ttf"), temp.Path("new.becx"), suite::GlyphFileFormat::Becx),
       0},
  };
  for (const auto& c : cases) {
    const std::string name = c.before.filename().string() + " " + c.after.filename().string();
    ExpectTheFixtureAlterations(CompareVersions(OpenVersion(c.before, c.beforeFace),
                                                OpenVersion(c.after, c.afterFace), CodeSelection()),
                                name);
  }
}

// Versions of different ems are drawn, each at its own em: an exact scaling
// changes nothing, and the alterations are still found.
TEST(Changes, VersionsOfAnotherEmAreComparedByDrawing) {
  const GlyphVersion old = OpenVersion(FixturePath("old.ttf"));
  const GlyphVersion doubled = GlyphVersion::Of(ScaledSet(old, 2));
  const Comparison same = CompareVersions(old, doubled, CodeSelection());
  EXPECT_TRUE(same.changed.empty());
  EXPECT_EQ(same.unchanged, old.codes());
  EXPECT_EQ(same.drawnAlike, old.codes());

  ExpectTheFixtureAlterations(
      CompareVersions(old, GlyphVersion::Of(ScaledSet(OpenVersion(FixturePath("new.ttf")), 2)),
                      CodeSelection()),
      "new.ttf at em 2000", false);
}

// One point moved by one unit of a 1000-unit em is found by the default;
// a glyph is changed when more than `threshold` pixels differ.
TEST(Changes, AGlyphChangesWhenMorePixelsThanTheThresholdDiffer) {
  const GlyphVersion old = OpenVersion(FixturePath("old.ttf"));
  const GlyphVersion now = OpenVersion(FixturePath("new.ttf"));
  const CodeSelection moved = CodeSelection::Of({Gb2312Hanzi(kMoved)});
  const Comparison found = CompareVersions(old, now, moved);
  ASSERT_EQ(found.changed.size(), 1u);
  const int pixels = found.changed[0].difference.pixels;
  EXPECT_GT(pixels, kDefaultThreshold);

  ComparisonSettings settings;
  settings.threshold = pixels - 1;
  EXPECT_EQ(CompareVersions(old, now, moved, settings).changed.size(), 1u);
  settings.threshold = pixels;
  const Comparison within = CompareVersions(old, now, moved, settings);
  EXPECT_TRUE(within.changed.empty());
  EXPECT_EQ(within.drawnAlike, std::vector<uint32_t>{Gb2312Hanzi(kMoved)});

  // The difference lies where the point moved: a column of pixels one wide.
  const PixelWindow& area = found.changed[0].difference.area;
  EXPECT_EQ(area.width, 1);
  EXPECT_GE(area.height, pixels);
}

TEST(Changes, TheSelectionLimitsTheCodesCompared) {
  const CodeSelection selection =
      CodeSelection::Of({Gb2312Hanzi(0), Gb2312Hanzi(kMoved), Gb2312Hanzi(kRemoved),
                         Gb2312Hanzi(kAdded), 0x41, 0x10FFFF});
  const Comparison comparison = CompareVersions(OpenVersion(FixturePath("old.otf")),
                                                OpenVersion(FixturePath("new.otf")), selection);
  EXPECT_EQ(comparison.onlyBefore, std::vector<uint32_t>{Gb2312Hanzi(kRemoved)});
  EXPECT_EQ(comparison.onlyAfter, std::vector<uint32_t>{Gb2312Hanzi(kAdded)});
  EXPECT_EQ(CodesOf(comparison.changed), std::vector<uint32_t>{Gb2312Hanzi(kMoved)});
  EXPECT_EQ(comparison.unchanged, std::vector<uint32_t>{Gb2312Hanzi(0)});
}

// A glyph FreeType cannot take (more points than its outlines hold) is
// reported, not taken for changed or unchanged; the others are compared.
TEST(Changes, GlyphsThatCannotBeDrawnAreNotCompared) {
  const auto setWith = [](size_t points) {
    suite::GlyphSet set;
    suite::Contour big;
    for (size_t i = 0; i < points; ++i)
      big.push_back({static_cast<int16_t>(i % 1000), static_cast<int16_t>(i / 1000), true});
    set.glyphs.push_back({0x4E00, 1000, {big}});
    set.glyphs.push_back({0x4E01, 1000, {{{0, 0, true}, {500, 0, true}, {500, 500, true}}}});
    return set;
  };
  const Comparison comparison = CompareVersions(GlyphVersion::Of(setWith(40000)),
                                                GlyphVersion::Of(setWith(40001)), CodeSelection());
  ASSERT_EQ(comparison.uncomparable.size(), 1u);
  EXPECT_EQ(comparison.uncomparable[0].code, 0x4E00u);
  EXPECT_EQ(comparison.uncomparable[0].reason, "FreeType cannot draw the outlines");
  EXPECT_EQ(comparison.unchanged, std::vector<uint32_t>{0x4E01});
}

// A long, nearly flat edge puts hundreds of cells in one row, more than
// FreeType's grey rasterizer takes at once: the glyph is still drawn whole.
TEST(Changes, LongFlatEdgesAreDrawnWhole) {
  // At an em of 10000 a unit is a tenth of a pixel: a wedge 700 pixels long
  // within one row, 0.8 pixels high at its left end, against the same two
  // rows higher.
  const auto wedge = [](int y) {
    const auto at = [y](int x, int dy) {
      return suite::Point{static_cast<int16_t>(x), static_cast<int16_t>(y + dy), true};
    };
    return suite::Glyph{0x4E00, 10000, {{at(0, 1), at(7000, 9), at(0, 9)}}};
  };
  OutlineRasterizer rasterizer;
  const std::optional<PixelDifference> difference =
      DifferingPixels(wedge(0), 10000, wedge(20), 10000, kProofingPixelsPerEm, rasterizer);
  ASSERT_TRUE(difference);
  // Covered by more than an eighth for the left 590 pixels, in both rows.
  EXPECT_GT(difference->pixels, 1100);
  EXPECT_GT(difference->area.width, 2 * 256);
  EXPECT_EQ(difference->area.height, 3);
}

// A large CJK face against itself: every glyph comes out the same twice,
// so none is drawn and none has changed.
TEST(Changes, AFontAgainstItselfHasNoChange) {
  const GlyphVersion zenHei = OpenVersion("/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 1);
  std::string error;
  const Comparison comparison =
      CompareVersions(zenHei, OpenVersion("/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 1),
                      *CodeSelection::Parse("4E00-4FFF", error));
  EXPECT_EQ(comparison.unchanged.size(), 512u);
  EXPECT_TRUE(comparison.changed.empty() && comparison.drawnAlike.empty() &&
              comparison.onlyBefore.empty() && comparison.onlyAfter.empty() &&
              comparison.uncomparable.empty());
}

TEST(Changes, VersionsThatCannotBeReadSayWhy) {
  TempDir temp;
  const std::string garbage = "not a font at all";
  ASSERT_TRUE(suite::writeFileBytes(temp.Path("broken.vec"),
                                    std::vector<uint8_t>(garbage.begin(), garbage.end())));
  ASSERT_TRUE(suite::writeFileBytes(temp.Path("broken.ttf"),
                                    std::vector<uint8_t>(garbage.begin(), garbage.end())));
  const struct {
    std::filesystem::path file;
    long face;
    const char* error;
  } cases[] = {
      {temp.Path("missing.vec"), 0, "no such file: "},
      {temp.Path("broken.vec"), 0, "not a well-formed glyph file: "},
      {temp.Path("broken.ttf"), 0, "cannot open font "},
      {FixturePath("versions.ttc"), 2, ""},  // "... has 2 members (--index 0 to 1), no member 2"
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(GlyphVersion::Open(c.file, c.face, error)) << c.file;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    EXPECT_FALSE(error.empty());
    EXPECT_NE(error.find(c.file.filename().string()), std::string::npos) << error;
  }
}

}  // namespace

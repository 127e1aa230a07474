/*
 * Runs the glyph_forge operations on files in a temporary directory: converting glyph files to
 * libraries, renumbering and merging libraries, building fonts and reading a font's family name.
 * Libraries are checked by reading them back with suite::readGlyphFile, built fonts through
 * readFontReport. Renumbering and merging rewrite the target library in place, so their refusals
 * are also checked for leaving it as it was, and a refused build for leaving no font. Setup steps
 * use ASSERT because the checks after them need the files they make.
 */
#include "forge_operations.h"

#include <gtest/gtest.h>

#include <fstream>

#include "file_bytes.h"
#include "font_report.h"
#include "freetype_face.h"
#include "glyph_file.h"
#include "temp_dir.h"
#include "test_paths.h"

namespace {

using glyph_forge::CodeWidth;
using suite::GlyphFileFormat;

std::filesystem::path fixturePath(const char* name) { return std::filesystem::path(kFixturesDir) / name; }

const suite::FontNames kNames{u"锻造测试", u"Forge Test", u"ForgeTest"};

class ForgeOperations : public TempDirTest {
protected:
    // A bad status is recorded without ending the test, so callers compare sizes with ASSERT
    // before they index into the glyphs.
    suite::GlyphSet read(const std::filesystem::path& file) {
        suite::ReadResult result = suite::readGlyphFile(file);
        EXPECT_EQ(result.status, suite::ReadStatus::Ok) << file;
        return result.set;
    }
    // Leaves its result in font.ttf, replacing that of an earlier call. The returned report no
    // longer depends on the file, so reports from before and after a change can be compared.
    FontReport buildAndReport(const std::filesystem::path& library, GlyphFileFormat format,
                              const std::optional<std::filesystem::path>& companion = std::nullopt) {
        EXPECT_TRUE(glyph_forge::buildFont(library, format, path("font.ttf"), kNames, companion));
        FontReport report = readFontReport(path("font.ttf"));
        EXPECT_TRUE(report.loaded) << report.output;
        return report;
    }
};

// One glyph file offered at one code width. libraryFormat matters only when converts is true, as
// the test returns before comparing it otherwise.
struct ConversionCase {
    const char* glyphFile;
    CodeWidth width;
    bool converts;
    GlyphFileFormat libraryFormat;
};

// Test names and failures show the case, not its bytes.
void PrintTo(const ConversionCase& c, std::ostream* out) {
    *out << c.glyphFile << (c.width == CodeWidth::Narrow ? " as VEC/BEC" : " as VECX/BECX")
         << (c.converts ? " converts" : " is refused");
}

// The fixture base supplies the temporary directory and read(), the interface supplies GetParam();
// TEST_P needs both.
class GlyphFileConversion : public ForgeOperations, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(GlyphFileConversion, AcceptsOnlyItsWidthAndYieldsTheFamilysLibrary) {
    const ConversionCase& c = GetParam();
    const bool converted = glyph_forge::convertGlyphFile(fixturePath(c.glyphFile), path("out.lib"), c.width);
    ASSERT_EQ(converted, c.converts);
    // A refused conversion must not leave an output file behind, not even a partial one.
    EXPECT_EQ(std::filesystem::exists(path("out.lib")), c.converts);
    if (!c.converts) return;
    const suite::GlyphSet library = read(path("out.lib"));
    const suite::GlyphSet source = read(fixturePath(c.glyphFile));
    EXPECT_EQ(library.format, c.libraryFormat);
    ASSERT_EQ(library.glyphs.size(), source.glyphs.size());
    for (size_t i = 0; i < source.glyphs.size(); ++i) EXPECT_EQ(library.glyphs[i].code, source.glyphs[i].code);
}

// VEC and VECX files both become a Vlb library, BEC files a Blb one. The refusals cover the wrong
// width in either direction, a missing file and a shell script that is no glyph file.
INSTANTIATE_TEST_SUITE_P(
    Cases, GlyphFileConversion,
    ::testing::Values(ConversionCase{"hanzi.vec", CodeWidth::Narrow, true, GlyphFileFormat::Vlb},
                      ConversionCase{"sample.bec", CodeWidth::Narrow, true, GlyphFileFormat::Blb},
                      ConversionCase{"extension_b.vecx", CodeWidth::Wide, true, GlyphFileFormat::Vlb},
                      ConversionCase{"hanzi.vec", CodeWidth::Wide, false, GlyphFileFormat::Vlb},
                      ConversionCase{"extension_b.vecx", CodeWidth::Narrow, false, GlyphFileFormat::Vlb},
                      ConversionCase{"absent.vec", CodeWidth::Narrow, false, GlyphFileFormat::Vlb},
                      ConversionCase{"make_fixtures.sh", CodeWidth::Narrow, false, GlyphFileFormat::Vlb}));

TEST_F(ForgeOperations, RenumberedLibraryBuildsAFontAtIndexCodes) {
    ASSERT_TRUE(glyph_forge::convertGlyphFile(fixturePath("hanzi.vec"), path("a.vlb"), CodeWidth::Narrow));
    const FontReport before = buildAndReport(path("a.vlb"), GlyphFileFormat::Vlb);
    EXPECT_EQ(before.cmap.at({4, 0x6587}), 2);  // 文, second glyph

    // Codes now follow the position in the library: 文, the second glyph, moves from U+6587 to
    // U+4E01.
    ASSERT_TRUE(glyph_forge::renumberLibrary(path("a.vlb"), 0x4E00));
    const FontReport after = buildAndReport(path("a.vlb"), GlyphFileFormat::Vlb);
    EXPECT_EQ(after.names.at({1, 0x0804}), kNames.chinese);
    const suite::GlyphSet source = read(fixturePath("hanzi.vec"));
    // With as many entries as glyphs, and every new code found below, no old code can have
    // remained in the map.
    ASSERT_EQ(after.cmap.size(), source.glyphs.size());
    for (uint32_t i = 0; i < source.glyphs.size(); ++i) {
        EXPECT_EQ(after.cmap.at({4, 0x4E00 + i}), static_cast<int>(i + 1));
        EXPECT_EQ(after.glyphs[i + 1].first, static_cast<int>(source.glyphs[i].contours.size()));
    }
}

TEST_F(ForgeOperations, RenumberRefusesGlyphFilesAndCodesPastUnicode) {
    // A plain glyph file is refused even though it reads well; renumbering takes libraries only.
    EXPECT_FALSE(glyph_forge::renumberLibrary(fixturePath("hanzi.vec"), 0x4E00));
    ASSERT_TRUE(glyph_forge::convertGlyphFile(fixturePath("hanzi.vec"), path("a.vlb"), CodeWidth::Narrow));
    // Four glyphs starting at 0x10FFFE would end at 0x110001, past the last Unicode code point
    // 0x10FFFF. The whole range has to fit, not just its first code.
    EXPECT_FALSE(glyph_forge::renumberLibrary(path("a.vlb"), 0x10FFFE));
    EXPECT_FALSE(glyph_forge::renumberLibrary(path("a.vlb"), -1));
    EXPECT_EQ(read(path("a.vlb")).glyphs[0].code, 0x4E2Du);  // left as it was
}

TEST_F(ForgeOperations, MergeAppendsTheOtherLibraryScaledToTheTargetsEm) {
    ASSERT_TRUE(glyph_forge::convertGlyphFile(fixturePath("hanzi.vec"), path("a.vlb"), CodeWidth::Narrow));
    suite::GlyphSet other = read(fixturePath("sample.bec"));
    // The set was read from a glyph file, so it must be marked as a library before writing, or the
    // merge would refuse it.
    other.format = GlyphFileFormat::Blb;
    other.unitsPerEm = 2048;  // twice the target's: outlines come back at half size
    ASSERT_TRUE(suite::writeGlyphFile(path("b.blb"), other));

    ASSERT_TRUE(glyph_forge::mergeLibraries(path("a.vlb"), path("b.blb")));
    const suite::GlyphSet merged = read(path("a.vlb"));
    const suite::GlyphSet first = read(fixturePath("hanzi.vec"));
    EXPECT_EQ(merged.format, GlyphFileFormat::Vlb);
    EXPECT_EQ(merged.unitsPerEm, first.unitsPerEm);
    ASSERT_EQ(merged.glyphs.size(), first.glyphs.size() + other.glyphs.size());
    // The target's glyphs keep their places, so the first one added sits right after them.
    const suite::Glyph& added = merged.glyphs[first.glyphs.size()];
    EXPECT_EQ(added.code, other.glyphs[0].code);
    EXPECT_EQ(added.advance, other.glyphs[0].advance / 2);
    // Halving an odd coordinate ends in one half, and the tolerance accepts rounding to either
    // side.
    EXPECT_NEAR(added.contours[0][0].x, other.glyphs[0].contours[0][0].x / 2.0, 0.5);

    const FontReport report = buildAndReport(path("a.vlb"), GlyphFileFormat::Vlb);
    EXPECT_EQ(report.cmap.at({4, 0x6837}), 5);  // 样 after the four of the target
}

// An advance of 40000 does not fit a signed 16-bit number, so scaling through one would turn it
// negative. From an em of 1000 to 500 it becomes 20000; to 2000 it would be 80000 and is held at
// 65535.
TEST_F(ForgeOperations, MergeScalesAdvancesInTheirWholeUnsignedRange) {
    const auto library = [](uint16_t unitsPerEm, uint16_t advance) {
        suite::GlyphSet set;
        set.unitsPerEm = unitsPerEm;
        set.glyphs = {{0x4E00, advance, {}}};
        return set;
    };
    ASSERT_TRUE(suite::writeGlyphFile(path("wide.vlb"), library(1000, 40000)));
    const struct {
        uint16_t targetEm;
        uint16_t advance;
    } cases[] = {{1000, 40000}, {500, 20000}, {2000, 65535}};
    for (const auto& c : cases) {
        // The target is written anew for each case because the merge appends to it. Its own glyph
        // has the same code as the one added, and both are kept, so the added one is at index 1.
        ASSERT_TRUE(suite::writeGlyphFile(path("target.vlb"), library(c.targetEm, 0)));
        ASSERT_TRUE(glyph_forge::mergeLibraries(path("target.vlb"), path("wide.vlb")));
        EXPECT_EQ(read(path("target.vlb")).glyphs.at(1).advance, c.advance) << "target em " << c.targetEm;
    }
}

TEST_F(ForgeOperations, MergeFailsWithoutTwoLibrariesAndLeavesTheTarget) {
    ASSERT_TRUE(glyph_forge::convertGlyphFile(fixturePath("hanzi.vec"), path("a.vlb"), CodeWidth::Narrow));
    // The whole file is compared byte by byte at the end, which also catches a rewrite that would
    // read back as the same glyphs.
    const auto before = suite::readFileBytes(path("a.vlb"));
    // The three refusals are a glyph file in place of the second library, a missing second library
    // and a missing target.
    EXPECT_FALSE(glyph_forge::mergeLibraries(path("a.vlb"), fixturePath("sample.bec")));
    EXPECT_FALSE(glyph_forge::mergeLibraries(path("a.vlb"), path("absent.vlb")));
    EXPECT_FALSE(glyph_forge::mergeLibraries(path("absent.vlb"), path("a.vlb")));
    EXPECT_EQ(suite::readFileBytes(path("a.vlb")), before);
}

TEST_F(ForgeOperations, BuildNeedsALibraryOfTheAskedKindAndNames) {
    ASSERT_TRUE(glyph_forge::convertGlyphFile(fixturePath("sample.bec"), path("b.blb"), CodeWidth::Narrow));
    // The file is a valid library, but of the other kind than the one asked for.
    EXPECT_FALSE(glyph_forge::buildFont(path("b.blb"), GlyphFileFormat::Vlb, path("x.otf"), kNames, std::nullopt));
    // Here the format asked for does match the file, and the build still fails because a glyph
    // file is not a library.
    EXPECT_FALSE(
        glyph_forge::buildFont(fixturePath("sample.bec"), GlyphFileFormat::Bec, path("x.ttf"), kNames, std::nullopt));
    EXPECT_FALSE(glyph_forge::buildFont(path("b.blb"), GlyphFileFormat::Blb, path("x.ttf"), {}, std::nullopt));
    EXPECT_FALSE(std::filesystem::exists(path("x.otf")) || std::filesystem::exists(path("x.ttf")));
}

TEST_F(ForgeOperations, CompanionContributesItsVerticalMetricsInTheLibrarysEm) {
    ASSERT_TRUE(glyph_forge::convertGlyphFile(fixturePath("sample.bec"), path("b.blb"), CodeWidth::Narrow));
    const suite::GlyphSet library = read(path("b.blb"));
    const FontReport own = buildAndReport(path("b.blb"), GlyphFileFormat::Blb);
    EXPECT_EQ(own.ascender, library.ascender);

    suite::GlyphSet companion = library;
    // With twice the library's em, the companion's metrics are halved on the way in: 1800 becomes
    // 900 and -400 becomes -200.
    companion.unitsPerEm = 2 * library.unitsPerEm;
    companion.ascender = 1800;
    companion.descender = -400;
    ASSERT_TRUE(suite::writeGlyphFile(path("companion.becx"), companion));
    const FontReport fromGlyphFile = buildAndReport(path("b.blb"), GlyphFileFormat::Blb, path("companion.becx"));
    EXPECT_EQ(fromGlyphFile.ascender, 900);
    EXPECT_EQ(fromGlyphFile.descender, -200);

    // A real font collection: the hhea metrics of its first face, whose em
    // is that of the library, and which differ from the library's own.
    const FontReport fromFont = buildAndReport(path("b.blb"), GlyphFileFormat::Blb, std::filesystem::path(kUMing));
    const FreeTypeFace uming(kUMing);
    ASSERT_TRUE(uming.loaded());
    // Companion metrics are scaled by the ratio of the ems, so they can be compared unscaled below
    // only while the two are equal.
    ASSERT_EQ(uming.face()->units_per_EM, library.unitsPerEm);
    // If both ascenders were the same, the next check would pass even with the companion ignored.
    EXPECT_NE(uming.face()->ascender, library.ascender);
    EXPECT_EQ(fromFont.ascender, uming.face()->ascender);
    EXPECT_EQ(fromFont.descender, uming.face()->descender);
}

TEST_F(ForgeOperations, MissingOrUnreadableCompanionFailsTheBuild) {
    ASSERT_TRUE(glyph_forge::convertGlyphFile(fixturePath("sample.bec"), path("b.blb"), CodeWidth::Narrow));
    // The temporary stream is destroyed at the end of the statement, so the text is on disk before
    // the build opens the file.
    std::ofstream(path("garbage.ttf")) << "not a font at all";
    for (const char* companion : {"absent.ttf", "garbage.ttf", ""}) {
        EXPECT_FALSE(
            glyph_forge::buildFont(path("b.blb"), GlyphFileFormat::Blb, path("x.ttf"), kNames, path(companion)))
            << companion;
    }
    EXPECT_FALSE(std::filesystem::exists(path("x.ttf")));
}

TEST_F(ForgeOperations, ChineseFamilyNameOfRealAndBuiltFonts) {
    EXPECT_EQ(glyph_forge::chineseFamilyName(kZenHei), u"文泉驿正黑");  // a collection, first face
    EXPECT_EQ(glyph_forge::chineseFamilyName(kHanaMinB), u"HanaMinB");  // no Chinese name: the first one
    ASSERT_TRUE(glyph_forge::convertGlyphFile(fixturePath("hanzi.vec"), path("a.vlb"), CodeWidth::Narrow));
    // Called for the font.ttf it leaves behind, whose Chinese name is read back next.
    buildAndReport(path("a.vlb"), GlyphFileFormat::Vlb);
    EXPECT_EQ(glyph_forge::chineseFamilyName(path("font.ttf")), kNames.chinese);
    EXPECT_FALSE(glyph_forge::chineseFamilyName(fixturePath("hanzi.vec")));
    EXPECT_FALSE(glyph_forge::chineseFamilyName(path("absent.ttf")));
}

}  // namespace

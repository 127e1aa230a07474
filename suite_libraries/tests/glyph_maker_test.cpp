#include "code_arguments.h"
#include "file_bytes.h"
#include "font_writer.h"
#include "freetype_face.h"
#include "glyph_file.h"
#include "outline_extractor.h"
#include "temp_dir.h"
#include "test_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using glyph_maker::CodeRequest;
using suite::GlyphFileFormat;

TEST(GlyphMakerArguments, CodesAndKinds) {
    const struct {
        const char* text;
        bool valid;
        uint32_t source, code;
    } codes[] = {
        {"4E2D", true, 0x4E2D, 0x4E2D},    {"U+4e2d", true, 0x4E2D, 0x4E2D},
        {"4E2D=20000", true, 0x4E2D, 0x20000}, {"10FFFF", true, 0x10FFFF, 0x10FFFF},
        {"110000", false, 0, 0},           {"", false, 0, 0},
        {"U+", false, 0, 0},               {"4E2G", false, 0, 0},
        {"4E2D=", false, 0, 0},            {"1234567", false, 0, 0},
    };
    for (const auto& c : codes) {
        const std::optional<CodeRequest> request = glyph_maker::parseCodeArgument(c.text);
        ASSERT_EQ(request.has_value(), c.valid) << c.text;
        if (!c.valid) continue;
        EXPECT_EQ(request->sourceCode, c.source) << c.text;
        EXPECT_EQ(request->code, c.code) << c.text;
    }
    EXPECT_EQ(glyph_maker::formatOfExtension("a/b.VecX"), GlyphFileFormat::Vecx);
    EXPECT_EQ(glyph_maker::formatOfExtension("b.blb"), GlyphFileFormat::Blb);
    EXPECT_FALSE(glyph_maker::formatOfExtension("b.ttf"));
    EXPECT_FALSE(glyph_maker::formatOfExtension("vec"));
}

TEST(GlyphMakerArguments, Tolerances) {
    const struct {
        const char* text;
        double value;  // 0: refused
    } cases[] = {
        {"0.5", 0.5}, {"2", 2},   {".25", 0.25}, {"1e-1", 0.1}, {"", 0},     {"0", 0},
        {"-1", 0},    {"abc", 0}, {"0.5x", 0},   {"inf", 0},    {"nan", 0},  {" 1", 0},
    };
    for (const auto& c : cases) {
        const std::optional<double> tolerance = glyph_maker::parseTolerance(c.text);
        EXPECT_EQ(tolerance.value_or(0), c.value) << c.text;
    }
}

// TrueType (quadratic) outlines come through as they did before the maker
// converted cubic curves: the fixtures, made then, come out byte for byte,
// whatever the tolerance.
TEST(GlyphMaker, QuadraticFontsGiveTheGlyphFilesTheyAlwaysGave) {
    const struct {
        const char* font;
        const char* fixture;
        GlyphFileFormat format;
        std::vector<uint32_t> codes;
    } cases[] = {
        {kZenHei, "hanzi.vec", GlyphFileFormat::Vec, {0x4E2D, 0x6587, 0x5B57, 0x4F53}},
        {kZenHei, "sample.bec", GlyphFileFormat::Bec, {0x6837, 0x5F20}},
        {kHanaMinB, "extension_b.vecx", GlyphFileFormat::Vecx, {0x20000, 0x20001, 0x20002}},
    };
    for (const auto& c : cases) {
        std::vector<CodeRequest> requests;
        for (uint32_t code : c.codes) requests.push_back({code, code});
        const std::optional<std::vector<uint8_t>> golden =
            suite::readFileBytes(std::filesystem::path(kFixturesDir) / c.fixture);
        ASSERT_TRUE(golden) << c.fixture;
        for (const double tolerance : {glyph_maker::kDefaultTolerance, 0.01, 50.0}) {
            const glyph_maker::Extraction extraction =
                glyph_maker::extractGlyphs(c.font, requests, c.format, tolerance);
            ASSERT_TRUE(extraction.set) << extraction.error;
            EXPECT_EQ(suite::serializeGlyphFile(*extraction.set), *golden) << c.fixture << ' ' << tolerance;
        }
    }
}

// The outlines taken from a real font, written into a font of ours, render
// like the original: this checks the glyph maker and the font writer at once.
TEST(GlyphMaker, MadeGlyphsRenderLikeTheSourceFont) {
    const std::vector<CodeRequest> requests{{0x4E2D, 0x4E2D}, {0x9F98, 0x9F98}, {0x0041, 0x0041}};  // 中 龘 A
    const glyph_maker::Extraction extraction = glyph_maker::extractGlyphs(kZenHei, requests, GlyphFileFormat::Vlb);
    ASSERT_TRUE(extraction.set) << extraction.error;
    const std::optional<std::vector<uint8_t>> font =
        suite::buildFont(*extraction.set, {u"比较", u"Compare", u"Compare"}, suite::metricsOf(*extraction.set));
    ASSERT_TRUE(font);
    const std::filesystem::path built = std::filesystem::temp_directory_path() / "suite_libraries-compare.ttf";
    ASSERT_TRUE(suite::writeFileBytes(built, *font));

    const FreeTypeFace original(kZenHei);
    const FreeTypeFace copy(built);
    ASSERT_TRUE(original.loaded() && copy.loaded());
    for (const CodeRequest& request : requests) {
        const std::vector<uint8_t> expected = original.render(request.sourceCode, 96);
        const std::vector<uint8_t> actual = copy.render(request.code, 96);
        ASSERT_FALSE(actual.empty()) << std::hex << request.code;
        EXPECT_GT(inkedPixels(expected), 200) << std::hex << request.code;
        // Implied on-curve points become explicit and round to whole units.
        EXPECT_LE(differingPixels(expected, actual), inkedPixels(expected) / 100) << std::hex << request.code;
    }
    std::filesystem::remove(built);
}

TEST(GlyphMaker, ReportsWhatItCannotMake) {
    const struct {
        const char* font;
        std::vector<CodeRequest> requests;
        GlyphFileFormat format;
        const char* error;
    } cases[] = {
        {"/nonexistent.ttf", {{0x4E2D, 0x4E2D}}, GlyphFileFormat::Vec, "cannot open font"},
        {kZenHei, {{0x4E2D, 0x4E2D}, {0x10FFFD, 0x10FFFD}}, GlyphFileFormat::Vecx, "U+10FFFD: the font has no glyph"},
        {kZenHei, {{0x4E2D, 0x20000}}, GlyphFileFormat::Vec, "do not fit"},  // a narrow format
    };
    for (const auto& c : cases) {
        const glyph_maker::Extraction extraction = glyph_maker::extractGlyphs(c.font, c.requests, c.format);
        EXPECT_FALSE(extraction.set) << c.error;
        EXPECT_NE(extraction.error.find(c.error), std::string::npos) << extraction.error;
    }
}

class GlyphMakerTool : public TempDirTest {};

TEST_F(GlyphMakerTool, WritesTheKindOfItsOutputExtension) {
    const std::string command = std::string(kGlyphMaker) + " " + kHanaMinB + " '" + path("b.BECX").string() +
                                "' 20000 U+20001=4E00";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const suite::ReadResult read = suite::readGlyphFile(path("b.BECX"));
    ASSERT_EQ(read.status, suite::ReadStatus::Ok);
    EXPECT_EQ(read.set.format, GlyphFileFormat::Becx);
    ASSERT_EQ(read.set.glyphs.size(), 2u);
    EXPECT_EQ(read.set.glyphs[0].code, 0x20000u);
    EXPECT_EQ(read.set.glyphs[1].code, 0x4E00u);
    EXPECT_FALSE(read.set.glyphs[0].contours.empty());

    const std::string bad = std::string(kGlyphMaker) + " " + kHanaMinB + " '" + path("b.ttf").string() + "' 20000";
    EXPECT_NE(std::system(bad.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(path("b.ttf")));
}

TEST_F(GlyphMakerTool, TakesATolerance) {
    const auto make = [&](const std::string& options, const char* name) {
        const std::string command =
            std::string(kGlyphMaker) + " " + options + " " + kNimbusRoman + " '" + path(name).string() + "' 40";
        return std::system(command.c_str());
    };
    ASSERT_EQ(make("", "default.vec"), 0);
    ASSERT_EQ(make("--tolerance 0.05", "fine.vec"), 0);
    ASSERT_EQ(make("--tolerance 20", "coarse.vec"), 0);
    const auto points = [&](const char* name) {
        const suite::ReadResult read = suite::readGlyphFile(path(name));
        EXPECT_EQ(read.status, suite::ReadStatus::Ok) << name;
        size_t count = 0;
        for (const suite::Glyph& glyph : read.set.glyphs) {
            for (const suite::Contour& contour : glyph.contours) count += contour.size();
        }
        return count;
    };
    EXPECT_LT(points("coarse.vec"), points("default.vec"));  // @, full of curves
    EXPECT_LT(points("default.vec"), points("fine.vec"));

    for (const char* options : {"--tolerance 0", "--tolerance -1", "--tolerance x"}) {
        EXPECT_NE(make(options, "refused.vec"), 0) << options;
        EXPECT_FALSE(std::filesystem::exists(path("refused.vec"))) << options;
    }
}

}  // namespace

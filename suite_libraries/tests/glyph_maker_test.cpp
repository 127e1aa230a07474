/*
 * Tests the glyph maker at two levels. The first tests call its argument parsers and extractGlyphs
 * directly, and compare the glyph sets with stored fixtures, with FreeType renderings or with
 * expected error texts. The GlyphMakerTool tests run the built program through the shell in a
 * temporary directory, then check its exit status, its standard error and the file it wrote. Most
 * tests are tables of cases whose expected message is matched as a part of the real one, so
 * surrounding wording may change without breaking them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

#include "code_arguments.h"
#include "file_bytes.h"
#include "font_writer.h"
#include "freetype_face.h"
#include "glyph_file.h"
#include "outline_extractor.h"
#include "temp_dir.h"
#include "test_paths.h"

namespace {

using glyph_maker::CodeRequest;
using suite::GlyphFileFormat;

using Requests = std::vector<std::pair<uint32_t, uint32_t>>;  // source code, code

// Pairs compare and print in gtest without further help, so a whole request list can be checked
// with one EXPECT_EQ.
Requests pairsOf(const std::vector<CodeRequest>& requests) {
    Requests pairs;
    for (const CodeRequest& r : requests) pairs.emplace_back(r.sourceCode, r.code);
    return pairs;
}

TEST(GlyphMakerArguments, CodeLists) {
    // In each row the requests are what a valid input must give, in order. In \"4E2D=20000\" the
    // left code picks the glyph in the font and the right one is the code it is stored under; a
    // code without \"=\" serves as both.
    const struct {
        std::vector<std::string> arguments;
        Requests requests;
        const char* error;  // null: valid
    } cases[] = {
        {{"4E2D"}, {{0x4E2D, 0x4E2D}}, nullptr},
        {{"U+4e2d"}, {{0x4E2D, 0x4E2D}}, nullptr},
        {{"4E2D=20000"}, {{0x4E2D, 0x20000}}, nullptr},
        {{"10FFFF"}, {{0x10FFFF, 0x10FFFF}}, nullptr},
        {{"00000041"}, {{0x41, 0x41}}, nullptr},
        {{"4E00-4E02"}, {{0x4E00, 0x4E00}, {0x4E01, 0x4E01}, {0x4E02, 0x4E02}}, nullptr},
        {{"4e00-4E00"}, {{0x4E00, 0x4E00}}, nullptr},
        {{"10FFFE-10FFFF"}, {{0x10FFFE, 0x10FFFE}, {0x10FFFF, 0x10FFFF}}, nullptr},
        // In the order given, arguments and items alike.
        {{"U+3001-U+3002,4E2D", "41=20000", "3000"},
         {{0x3001, 0x3001}, {0x3002, 0x3002}, {0x4E2D, 0x4E2D}, {0x41, 0x20000}, {0x3000, 0x3000}},
         nullptr},
        {{"110000"}, {}, "bad codes \"110000\": 110000 is above U+10FFFF"},
        {{"1234567"}, {}, "1234567 is above U+10FFFF"},
        {{"0-110000"}, {}, "110000 is above U+10FFFF"},
        {{"4E2D=110000"}, {}, "110000 is above U+10FFFF"},
        {{""}, {}, "bad codes \"\": an empty argument"},
        {{"4E00,,4E01"}, {}, "an empty item"},
        {{"4E00,"}, {}, "an empty item"},
        {{"U+"}, {}, "U+ is not a hexadecimal code"},
        {{"4E2G"}, {}, "4E2G is not a hexadecimal code"},
        {{" 4E2D"}, {}, " 4E2D is not a hexadecimal code"},
        {{"0x4E2D"}, {}, "0x4E2D is not a hexadecimal code"},
        {{"4E00-4FFG"}, {}, "4FFG is not a hexadecimal code"},
        {{"4E2D="}, {}, "4E2D= lacks a code"},
        {{"=4E2D"}, {}, "=4E2D lacks a code"},
        {{"4FFF-4E00"}, {}, "bad codes \"4FFF-4E00\": the range 4FFF-4E00 runs backwards"},
        {{"4E00-"}, {}, "the range 4E00- lacks a code"},
        {{"-4E00"}, {}, "the range -4E00 lacks a code"},
        {{"4E00-4E01-4E02"}, {}, "4E00-4E01-4E02 has more than one dash"},
        {{"4E00-4E01=20000"}, {}, "a range cannot be stored under another code: 4E00-4E01=20000"},
        {{"4E2D", "all"}, {}, "all stands alone"},
        {{"4E2D,all"}, {}, "all stands alone"},
        {{"4E2D", "4FFF-4E00", "4E2G"}, {}, "bad codes \"4FFF-4E00\": the range"},  // the first bad argument
        {{}, {}, "no codes given"},
    };
    for (const auto& c : cases) {
        std::string label;
        // The brackets keep an empty argument visible in the failure text, as [].
        for (const std::string& argument : c.arguments) label += "[" + argument + "]";
        const glyph_maker::ParsedCodes parsed = glyph_maker::parseCodeArguments(c.arguments);
        // This has to be an ASSERT, because the checks of a valid case read the selection, and
        // reading an absent one would be undefined.
        ASSERT_EQ(parsed.selection.has_value(), c.error == nullptr) << label << ' ' << parsed.error;
        if (c.error != nullptr) {
            EXPECT_NE(parsed.error.find(c.error), std::string::npos) << label << ' ' << parsed.error;
            continue;
        }
        EXPECT_FALSE(parsed.selection->all) << label;
        EXPECT_EQ(pairsOf(parsed.selection->requests), c.requests) << label;
    }
    // The word is accepted in any case and only sets the flag. The request list stays empty, since
    // the parser has no font from which to list codes.
    for (const char* all : {"all", "ALL", "All"}) {
        const glyph_maker::ParsedCodes parsed = glyph_maker::parseCodeArguments({all});
        ASSERT_TRUE(parsed.selection) << all;
        EXPECT_TRUE(parsed.selection->all) << all;
        EXPECT_TRUE(parsed.selection->requests.empty()) << all;
    }
}

TEST(GlyphMakerArguments, Kinds) {
    EXPECT_EQ(glyph_maker::formatOfExtension("a/b.VecX"), GlyphFileFormat::Vecx);
    EXPECT_EQ(glyph_maker::formatOfExtension("b.blb"), GlyphFileFormat::Blb);
    EXPECT_FALSE(glyph_maker::formatOfExtension("b.ttf"));
    // A bare \"vec\" is a file name without an extension, not an extension without a name.
    EXPECT_FALSE(glyph_maker::formatOfExtension("vec"));
}

TEST(GlyphMakerArguments, Tolerances) {
    const struct {
        const char* text;
        double value;  // 0: refused
    } cases[] = {
        {"0.5", 0.5}, {"2", 2},   {".25", 0.25}, {"1e-1", 0.1}, {"", 0},    {"0", 0},
        {"-1", 0},    {"abc", 0}, {"0.5x", 0},   {"inf", 0},    {"nan", 0}, {" 1", 0},
    };
    for (const auto& c : cases) {
        const std::optional<double> tolerance = glyph_maker::parseTolerance(c.text);
        // A refusal reads as 0 here, which works because 0 is itself no valid tolerance. Exact
        // comparison of doubles is sound since both sides are the nearest double to the same
        // decimal number, for instance 1e-1 and 0.1.
        EXPECT_EQ(tolerance.value_or(0), c.value) << c.text;
    }
}

TEST(GlyphMakerArguments, FaceIndices) {
    const struct {
        const char* text;
        long value;  // -1: refused
    } cases[] = {
        {"0", 0}, {"2", 2},   {"007", 7}, {"65535", 65535}, {"65536", -1}, {"100000", -1},
        {"", -1}, {"-1", -1}, {"+1", -1}, {"1.0", -1},      {"x", -1},     {" 1", -1},
    };
    for (const auto& c : cases) {
        // A refusal reads as -1, which no accepted text can yield because signs are refused.
        // Leading zeros do not change the base, so 007 is 7, and 65535 is the highest index taken.
        EXPECT_EQ(glyph_maker::parseFaceIndex(c.text).value_or(-1), c.value) << c.text;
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
        // Each glyph is stored under the code it is taken from, as in the fixtures.
        for (uint32_t code : c.codes) requests.push_back({code, code});
        const std::optional<std::vector<uint8_t>> golden =
            suite::readFileBytes(std::filesystem::path(kFixturesDir) / c.fixture);
        ASSERT_TRUE(golden) << c.fixture;
        // The tolerances lie far apart on purpose. It bounds the error of turning cubic curves
        // into quadratic ones, so an outline that is already quadratic must ignore it and give the
        // same bytes at 0.01 and at 50.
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
    // The extracted set goes straight into the font writer without passing through a glyph file,
    // so a difference found below comes from the extraction or the font writer.
    const std::optional<std::vector<uint8_t>> font =
        suite::buildFont(*extraction.set, {u"比较", u"Compare", u"Compare"}, suite::metricsOf(*extraction.set));
    ASSERT_TRUE(font);
    const std::filesystem::path built = std::filesystem::temp_directory_path() / "suite_libraries-compare.ttf";
    ASSERT_TRUE(suite::writeFileBytes(built, *font));

    const FreeTypeFace original(kZenHei);
    const FreeTypeFace copy(built);
    // render needs a loaded face, so the test stops here if FreeType cannot read either font.
    ASSERT_TRUE(original.loaded() && copy.loaded());
    for (const CodeRequest& request : requests) {
        // The original is asked for the source code and the copy for the stored one. At 96 pixels
        // per em each canvas is 144 pixels square.
        const std::vector<uint8_t> expected = original.render(request.sourceCode, 96);
        const std::vector<uint8_t> actual = copy.render(request.code, 96);
        // An empty canvas means that the copy has no glyph for the code.
        ASSERT_FALSE(actual.empty()) << std::hex << request.code;
        // This floor keeps two blank canvases from passing as equal. It also keeps the limit below
        // meaningful: the division is between integers, so 201 inked pixels allow 2 differing ones
        // and 5000 allow 50.
        EXPECT_GT(inkedPixels(expected), 200) << std::hex << request.code;
        // Implied on-curve points become explicit and round to whole units.
        EXPECT_LE(differingPixels(expected, actual), inkedPixels(expected) / 100) << std::hex << request.code;
    }
    std::filesystem::remove(built);
}

TEST(GlyphMaker, ReportsWhatItCannotMake) {
    // The member index counts from 0, so a collection of three ends at 2 and index 3 is the first
    // one refused. A single font counts as a collection of one. The code limits depend on the
    // format of the row, which is why U+20000 fails for Vec.
    const struct {
        const char* font;
        long index;
        std::vector<CodeRequest> requests;
        GlyphFileFormat format;
        const char* error;
    } cases[] = {
        {"/nonexistent.ttf", 0, {{0x4E2D, 0x4E2D}}, GlyphFileFormat::Vec, "cannot open font /nonexistent.ttf"},
        {kFixturesDir, 0, {{0x4E2D, 0x4E2D}}, GlyphFileFormat::Vec, "fixtures is no regular file"},
        {kZenHei, 3, {{0x4E2D, 0x4E2D}}, GlyphFileFormat::Vec, "has 3 members (--index 0 to 2), no member 3"},
        {kHanaMinB, 1, {{0x20000, 0x20000}}, GlyphFileFormat::Vecx, "B.ttf has 1 member (--index 0 to 0), no member 1"},
        {kZenHei, 0, {{0x4E2D, 0x20000}}, GlyphFileFormat::Vec, "U+20000: above U+FFFF"},  // a narrow format
        {kZenHei, 0, {{0x4E2D, 0xD800}}, GlyphFileFormat::Vecx, "U+D800: a surrogate"},
        {kZenHei, 0, {{0x10FFFD, 0x10FFFD}, {0x10FFFC, 0x10FFFC}}, GlyphFileFormat::Vecx, "no glyph for any of the 2"},
        {kZenHei, 0, {}, GlyphFileFormat::Vec, "no code to take from"},
    };
    for (const auto& c : cases) {
        const glyph_maker::Extraction extraction =
            glyph_maker::extractGlyphs(c.font, c.requests, c.format, glyph_maker::kDefaultTolerance, c.index);
        EXPECT_FALSE(extraction.set) << c.error;
        // On failure the set is absent and the error says why; the row gives only the part of the
        // text that matters.
        EXPECT_NE(extraction.error.find(c.error), std::string::npos) << extraction.error;
    }
}

// Codes the font has no glyph for are left out, listed; the others come out
// as they would on their own.
TEST(GlyphMaker, LeavesOutCodesTheFontHasNoGlyphFor) {
    // The codes without a glyph stand before and between the good ones, so dropping them must
    // neither end the run early nor shift a later glyph to the wrong code.
    const glyph_maker::Extraction mixed = glyph_maker::extractGlyphs(
        kZenHei, {{0x10FFFD, 0x10FFFD}, {0x4E2D, 0x4E2D}, {0x10FFFC, 0x10FFFC}, {0x6587, 0x20000}},
        GlyphFileFormat::Vecx);
    ASSERT_TRUE(mixed.set) << mixed.error;
    // The list keeps the order of the requests, 0x10FFFD before 0x10FFFC, and is not sorted.
    EXPECT_EQ(mixed.unmapped, (std::vector<uint32_t>{0x10FFFD, 0x10FFFC}));
    const glyph_maker::Extraction alone =
        glyph_maker::extractGlyphs(kZenHei, {{0x4E2D, 0x4E2D}, {0x6587, 0x20000}}, GlyphFileFormat::Vecx);
    ASSERT_TRUE(alone.set) << alone.error;
    EXPECT_TRUE(alone.unmapped.empty());
    // Comparing the serialized bytes shows that a code left out leaves no trace in the file, not
    // even an empty glyph.
    EXPECT_EQ(suite::serializeGlyphFile(*mixed.set), suite::serializeGlyphFile(*alone.set));

    const glyph_maker::Extraction none =
        glyph_maker::extractGlyphs(kZenHei, {{0x10FFFD, 0x10FFFD}}, GlyphFileFormat::Vecx);
    EXPECT_FALSE(none.set);
    // The list is filled even when no set results, so a caller can still name the codes that
    // failed.
    EXPECT_EQ(none.unmapped, std::vector<uint32_t>{0x10FFFD});
}

// Each member of a collection gives its own glyphs: the members of Zen Hei
// differ in the advance of Latin letters (as fontTools reads the font).
TEST(GlyphMaker, TakesTheMemberOfACollection) {
    // Members 0 and 2 share the advance 573, so it is member 1 with its 512 that shows the index
    // being followed.
    const uint16_t advanceOfA[] = {573, 512, 573};  // Zen Hei, Zen Hei Mono, Zen Hei Sharp
    for (long index = 0; index < 3; ++index) {
        const glyph_maker::Extraction extraction = glyph_maker::extractGlyphs(
            kZenHei, {{'A', 'A'}}, GlyphFileFormat::Vec, glyph_maker::kDefaultTolerance, index);
        ASSERT_TRUE(extraction.set) << index << ' ' << extraction.error;
        EXPECT_EQ(extraction.set->glyphs.at(0).advance, advanceOfA[index]) << index;
    }
}

// Runs the program as a user would, through the shell. Names made by path() lie in the temporary
// directory of the test, and each call of make overwrites the same stderr.txt there.
class GlyphMakerTool : public TempDirTest {
protected:
    struct Run {
        int status = -1;     // the exit status; -1 when it did not exit
        std::string errors;  // its standard error
    };

    // Runs the tool with arguments as shell text, so the caller must quote names and may add a
    // redirection of standard output. The tool's errors go to a file because std::system gives
    // back nothing but a status.
    Run make(const std::string& arguments) const {
        const std::string command =
            std::string(kGlyphMaker) + " " + arguments + " 2>'" + path("stderr.txt").string() + "'";
        const int raw = std::system(command.c_str());
        Run run;
        // std::system returns a wait status, not an exit status: the code has to be unpacked, and
        // a process ended by a signal has none.
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        const std::optional<std::vector<uint8_t>> errors = suite::readFileBytes(path("stderr.txt"));
        if (errors) run.errors.assign(errors->begin(), errors->end());
        return run;
    }

    // Single quotes keep the shell from splitting a path at spaces or expanding characters in it.
    std::string quoted(const std::string& name) const { return "'" + path(name).string() + "'"; }

    std::vector<uint32_t> codesOf(const std::string& name) const {
        const suite::ReadResult read = suite::readGlyphFile(path(name));
        // gtest's ASSERT macros work only in functions that return void, so a failed read is
        // recorded here and the caller goes on with whatever codes came back.
        EXPECT_EQ(read.status, suite::ReadStatus::Ok) << name;
        std::vector<uint32_t> codes;
        for (const suite::Glyph& glyph : read.set.glyphs) codes.push_back(glyph.code);
        return codes;
    }
};

TEST_F(GlyphMakerTool, WritesTheKindOfItsOutputExtension) {
    // The upper-case extension must still select the becx kind. The second item takes the glyph of
    // U+20001 and stores it under U+4E00.
    const std::string command =
        std::string(kGlyphMaker) + " " + kHanaMinB + " '" + path("b.BECX").string() + "' 20000 U+20001=4E00";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const suite::ReadResult read = suite::readGlyphFile(path("b.BECX"));
    ASSERT_EQ(read.status, suite::ReadStatus::Ok);
    EXPECT_EQ(read.set.format, GlyphFileFormat::Becx);
    ASSERT_EQ(read.set.glyphs.size(), 2u);
    // The glyphs stay in the order asked for, so U+20000 comes before the lower U+4E00.
    EXPECT_EQ(read.set.glyphs[0].code, 0x20000u);
    EXPECT_EQ(read.set.glyphs[1].code, 0x4E00u);
    EXPECT_FALSE(read.set.glyphs[0].contours.empty());

    // An unknown extension must fail without leaving an output file behind.
    const std::string bad = std::string(kGlyphMaker) + " " + kHanaMinB + " '" + path("b.ttf").string() + "' 20000";
    EXPECT_NE(std::system(bad.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(path("b.ttf")));
}

TEST_F(GlyphMakerTool, TakesATolerance) {
    // This local make hides the one of the fixture. It returns the raw status of std::system,
    // which is enough to tell success, 0, from failure. The code 40 is hexadecimal and means the
    // sign @.
    const auto make = [&](const std::string& options, const char* name) {
        const std::string command =
            std::string(kGlyphMaker) + " " + options + " " + kNimbusRoman + " '" + path(name).string() + "' 40";
        return std::system(command.c_str());
    };
    ASSERT_EQ(make("", "default.vec"), 0);
    ASSERT_EQ(make("--tolerance 0.05", "fine.vec"), 0);
    ASSERT_EQ(make("--tolerance 20", "coarse.vec"), 0);
    // Counts the points of all contours in a file, as a measure of how finely the curves were
    // split.
    const auto points = [&](const char* name) {
        const suite::ReadResult read = suite::readGlyphFile(path(name));
        EXPECT_EQ(read.status, suite::ReadStatus::Ok) << name;
        size_t count = 0;
        for (const suite::Glyph& glyph : read.set.glyphs) {
            for (const suite::Contour& contour : glyph.contours) count += contour.size();
        }
        return count;
    };
    // A larger tolerance lets one quadratic curve cover more of a cubic one, so 20 must give fewer
    // points than the default, and 0.05 must give more. Only the order is checked, as exact counts
    // would depend on the font and the way curves are split.
    EXPECT_LT(points("coarse.vec"), points("default.vec"));  // @, full of curves
    EXPECT_LT(points("default.vec"), points("fine.vec"));

    for (const char* options : {"--tolerance 0", "--tolerance -1", "--tolerance x"}) {
        EXPECT_NE(make(options, "refused.vec"), 0) << options;
        EXPECT_FALSE(std::filesystem::exists(path("refused.vec"))) << options;
    }
}

TEST_F(GlyphMakerTool, WarnsOnceOfTheCodesItLeavesOut) {
    // 46 private-use codes that Zen Hei has no glyph for, around U+4E2D.
    const Run run = make(std::string(kZenHei) + " " + quoted("a.vecx") + " 10FFD0-10FFE0 4E2D,10FFE1-10FFFD");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(codesOf("a.vecx"), std::vector<uint32_t>{0x4E2D});
    // One newline means one warning line for all the codes together, not one for each.
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    // With a start position of 0, rfind can match only at the beginning, so this checks that the
    // output starts with the prefix.
    EXPECT_EQ(run.errors.rfind("glyph_maker: warning: ", 0), 0u) << run.errors;
    for (const char* part : {"wqy-zenhei.ttc has no glyph for 46 of the 47 codes asked for", "U+10FFD0, U+10FFD1",
                             "U+10FFE2, U+10FFE3, ... (the first 20 of 46)"}) {
        EXPECT_NE(run.errors.find(part), std::string::npos) << part << '\n' << run.errors;
    }
    EXPECT_EQ(run.errors.find("U+10FFE4"), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find("U+4E2D"), std::string::npos) << run.errors;

    ASSERT_EQ(make(std::string(kZenHei) + " " + quoted("b.vec") + " 4E2D 6587").status, 0);
    // The file is read again here because Run::errors is empty both when the tool was silent and
    // when stderr.txt could not be read. This check needs the file to exist and hold nothing.
    const std::optional<std::vector<uint8_t>> quiet = suite::readFileBytes(path("stderr.txt"));
    EXPECT_TRUE(quiet && quiet->empty());
}

TEST_F(GlyphMakerTool, FailsWhenNoCodeIsLeft) {
    // These are the same 46 codes without U+4E2D. With a glyph left the tool warns and exits with
    // 0; with none it fails with 1 and writes no file.
    const Run run = make(std::string(kZenHei) + " " + quoted("a.vecx") + " 10FFD0-10FFFD");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("has no glyph for any of the 46 codes asked for: U+10FFD0,"), std::string::npos)
        << run.errors;
    EXPECT_NE(run.errors.find("a.vecx not written"), std::string::npos) << run.errors;
    EXPECT_FALSE(std::filesystem::exists(path("a.vecx")));
}

TEST_F(GlyphMakerTool, RefusesBadInvocations) {
    const std::string zenHei = kZenHei;
    const std::string out = quoted("out.vec");
    // The status tells two kinds of failure apart: 2 for a command line that is wrong in itself,
    // and 1 for a well-formed one that the font or the output format cannot satisfy. U+20000 is a
    // valid code, so asking for it in a .vec file gives 1, while 110000 is no code at all and
    // gives 2.
    const struct {
        std::string arguments;
        int status;
        const char* message;
    } cases[] = {
        {zenHei + " " + out + " 4FFF-4E00", 2, "bad codes \"4FFF-4E00\": the range 4FFF-4E00 runs backwards"},
        {zenHei + " " + out + " 4E00,4G00", 2, "bad codes \"4E00,4G00\": 4G00 is not a hexadecimal code"},
        {zenHei + " " + out + " 4E00-110000", 2, "110000 is above U+10FFFF"},
        {zenHei + " " + out + " ''", 2, "an empty argument"},
        {zenHei + " " + out + " all 4E00", 2, "all stands alone"},
        {zenHei + " " + out, 2, "usage: glyph_maker"},
        {zenHei + " " + quoted("out.ttf") + " 4E00", 2, "unknown output kind"},
        {"--index x " + zenHei + " " + out + " 4E00", 2, "the index must be a whole number from 0 to 65535, not x"},
        {zenHei + " " + out + " 4E00 --index", 2, "--index needs a value"},
        {"--colour " + zenHei + " " + out + " 4E00", 2, "unknown option --colour"},
        {"--index 3 " + zenHei + " " + out + " 4E00", 1, "wqy-zenhei.ttc has 3 members (--index 0 to 2), no member 3"},
        {"--index=1 " + std::string(kHanaMinB) + " " + out + " 4E00", 1, "HanaMinB.ttf has 1 member"},
        {"/nonexistent.ttc " + out + " 4E00", 1, "cannot open font /nonexistent.ttc"},
        {zenHei + " " + out + " 20000", 1, "U+20000: above U+FFFF"},
    };
    for (const auto& c : cases) {
        const Run run = make(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments << '\n' << run.errors;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.arguments << '\n' << run.errors;
        EXPECT_FALSE(std::filesystem::exists(path("out.vec"))) << c.arguments;
    }
    // The redirection in the arguments catches standard output, and make adds its own for standard
    // error. Help that was asked for is a success and belongs on standard output, so the error
    // file must stay empty.
    const Run help = make("--help >" + quoted("help.txt"));
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.errors.empty()) << help.errors;
    const std::optional<std::vector<uint8_t>> text = suite::readFileBytes(path("help.txt"));
    ASSERT_TRUE(text);
    EXPECT_NE(std::string(text->begin(), text->end()).find("4E00-4FFF"), std::string::npos);
}

// "all" on a small font of our own, whose glyphs are in no code order: every
// code in code order, each with the glyph it had.
TEST_F(GlyphMakerTool, TakesEveryCodeOfAFont) {
    const suite::ReadResult hanzi = suite::readGlyphFile(std::filesystem::path(kFixturesDir) / "hanzi.vec");
    const suite::ReadResult extensionB = suite::readGlyphFile(std::filesystem::path(kFixturesDir) / "extension_b.vecx");
    ASSERT_EQ(hanzi.status, suite::ReadStatus::Ok);
    ASSERT_EQ(extensionB.status, suite::ReadStatus::Ok);
    suite::GlyphSet set = hanzi.set;
    // The set read from hanzi.vec has a format that ends at U+FFFF, so it needs a wider one before
    // codes from U+20000 on are added.
    set.format = GlyphFileFormat::Vlb;
    // The reverse iterators put the three glyphs in descending order behind the first one, so the
    // set is sorted neither as a whole nor in that stretch.
    set.glyphs.insert(set.glyphs.begin() + 1, extensionB.set.glyphs.rbegin(), extensionB.set.glyphs.rend());
    std::vector<uint32_t> codes;
    for (const suite::Glyph& glyph : set.glyphs) codes.push_back(glyph.code);
    // Fixes the mixed order, since a set that happened to be sorted could not show that \"all\"
    // sorts.
    ASSERT_EQ(codes, (std::vector<uint32_t>{0x4E2D, 0x20002, 0x20001, 0x20000, 0x6587, 0x5B57, 0x4F53}));
    const std::optional<std::vector<uint8_t>> font =
        suite::buildFont(set, {u"全部", u"All", u"All"}, suite::metricsOf(set));
    ASSERT_TRUE(font);
    ASSERT_TRUE(suite::writeFileBytes(path("small.ttf"), *font));

    const Run wide = make(quoted("small.ttf") + " " + quoted("all.vecx") + " all");
    ASSERT_EQ(wide.status, 0) << wide.errors;
    EXPECT_TRUE(wide.errors.empty()) << wide.errors;
    const suite::ReadResult all = suite::readGlyphFile(path("all.vecx"));
    ASSERT_EQ(all.status, suite::ReadStatus::Ok);
    // Only the list of codes is sorted, to serve as the expected order; set keeps its own order
    // for the lookups below.
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codesOf("all.vecx"), codes);
    for (const suite::Glyph& glyph : all.set.glyphs) {
        // The output is in code order and the set is not, so each glyph is looked up by its code.
        // Comparing whole glyphs then shows that no code was given the outline of another.
        const auto source = std::find_if(set.glyphs.begin(), set.glyphs.end(),
                                         [&](const suite::Glyph& g) { return g.code == glyph.code; });
        ASSERT_NE(source, set.glyphs.end()) << std::hex << glyph.code;
        EXPECT_EQ(glyph, *source) << std::hex << glyph.code;
    }

    // A file of 16-bit codes takes those up to U+FFFF and says what it left.
    const Run narrow = make(quoted("small.ttf") + " " + quoted("all.vec") + " ALL");
    ASSERT_EQ(narrow.status, 0) << narrow.errors;
    EXPECT_EQ(codesOf("all.vec"), (std::vector<uint32_t>{0x4E2D, 0x4F53, 0x5B57, 0x6587}));
    EXPECT_NE(narrow.errors.find("maps 3 codes above U+FFFF, which .vec cannot hold"), std::string::npos)
        << narrow.errors;
}

// A collection made of two installed fonts: each member gives what its font
// gives on its own.
TEST_F(GlyphMakerTool, TakesTheMemberItIsGiven) {
    // In the script, argv[1] is the output and the remaining names are the members in order, so
    // Nimbus Sans becomes member 0 and Nimbus Roman member 1. The shell sees the script in single
    // quotes, so it must contain none itself.
    const std::string makeCollection =
        std::string(kPython) +
        " -c 'import sys; from fontTools.ttLib import TTFont, TTCollection; c = TTCollection(); "
        "c.fonts = [TTFont(f) for f in sys.argv[2:]]; c.save(sys.argv[1])' " +
        quoted("two.ttc") + " " + kNimbusSans + " " + kNimbusRoman;
    ASSERT_EQ(std::system(makeCollection.c_str()), 0) << makeCollection;
    // The two ranges are the 52 basic Latin letters. The leading space lets the text be appended
    // directly to a file name.
    const std::string codes = " 41-5A,61-7A";
    ASSERT_EQ(make(std::string(kNimbusSans) + " " + quoted("sans.vec") + codes).status, 0);
    ASSERT_EQ(make(std::string(kNimbusRoman) + " " + quoted("roman.vec") + codes).status, 0);
    ASSERT_EQ(make(quoted("two.ttc") + " " + quoted("0.vec") + codes).status, 0);
    // The three runs on the collection cover no index, the index joined with \"=\", and the index
    // as a separate word after the codes.
    ASSERT_EQ(make("--index=0 " + quoted("two.ttc") + " " + quoted("0i.vec") + codes).status, 0);
    ASSERT_EQ(make(quoted("two.ttc") + " " + quoted("1.vec") + codes + " --index 1").status, 0);
    const auto bytes = [&](const char* name) {
        // A file that cannot be read compares as empty bytes.
        return suite::readFileBytes(path(name)).value_or(std::vector<uint8_t>{});
    };
    // Without this check, two missing files would count as equal. The next one makes sure that the
    // fonts differ, since otherwise taking the wrong member would go unnoticed.
    EXPECT_FALSE(bytes("sans.vec").empty());
    EXPECT_NE(bytes("sans.vec"), bytes("roman.vec"));
    EXPECT_EQ(bytes("0.vec"), bytes("sans.vec"));
    EXPECT_EQ(bytes("0i.vec"), bytes("sans.vec"));
    EXPECT_EQ(bytes("1.vec"), bytes("roman.vec"));

    const Run beyond = make("--index 2 " + quoted("two.ttc") + " " + quoted("2.vec") + codes);
    EXPECT_EQ(beyond.status, 1);
    EXPECT_NE(beyond.errors.find("two.ttc has 2 members (--index 0 to 1), no member 2"), std::string::npos)
        << beyond.errors;
}

}  // namespace

namespace {

// The variable fixture's one bar runs from y 300 to 400 at the default
// weight 400 and grows by 100 units each way up to weight 900.
TEST(GlyphMakerVariations, TakeTheInstanceOrAxisValuesAsked) {
    const std::string font = std::string(kFixturesDir) + "/variable.ttf";
    // Weight 700 lies 300 of the 500 units between the default and the maximum, a share of 0.6, so
    // each edge moves by 60: the bottom from 300 to 240 and the top from 400 to 460. In the last
    // row the axis value replaces the weight of the named instance, giving the full 200 to 500.
    const struct {
        glyph_maker::Variation variation;
        int16_t bottom, top;
        const char* what;
    } cases[] = {
        {{}, 300, 400, "the default instance"},
        {{"black", {}}, 200, 500, "a named instance, in any case"},
        {{"", {{"wght", 700}}}, 240, 460, "an axis value"},
        {{"Thin", {{"wght", 900}}}, 200, 500, "an axis value over a named instance"},
    };
    for (const auto& c : cases) {
        const glyph_maker::Extraction taken = glyph_maker::extractGlyphs(
            font, {{0x4E00, 0x4E00}}, GlyphFileFormat::Vecx, glyph_maker::kDefaultTolerance, 0, c.variation);
        ASSERT_TRUE(taken.set) << c.what << ": " << taken.error;
        // Each bound starts at the far end of its type, so the first point replaces both.
        int16_t bottom = INT16_MAX, top = INT16_MIN;
        for (const suite::Point& p : taken.set->glyphs.at(0).contours.at(0)) {
            bottom = std::min(bottom, p.y);
            top = std::max(top, p.y);
        }
        EXPECT_EQ(bottom, c.bottom) << c.what;
        EXPECT_EQ(top, c.top) << c.what;
    }
}

TEST(GlyphMakerVariations, RefuseWhatTheFontDoesNotHave) {
    const std::string variable = std::string(kFixturesDir) + "/variable.ttf";
    // The messages list what the font does offer, so the rows check the instance names and axis
    // limits as well. A weight of 950 is refused, not cut down to 900.
    const struct {
        std::string font;
        glyph_maker::Variation variation;
        const char* error;
    } cases[] = {
        {variable, {"Heavy", {}}, "has no instance Heavy (instances: Thin, Bold, Black)"},
        {variable, {"", {{"wdth", 75}}}, "has no axis wdth (axes: wght 100 to 900 (default 400))"},
        {variable, {"", {{"wght", 950}}}, "takes wght from 100 to 900, not 950"},
        {kZenHei, {"Bold", {}}, "is no variable font"},
    };
    for (const auto& c : cases) {
        const glyph_maker::Extraction taken = glyph_maker::extractGlyphs(
            c.font, {{0x4E00, 0x4E00}}, GlyphFileFormat::Vecx, glyph_maker::kDefaultTolerance, 0, c.variation);
        EXPECT_FALSE(taken.set) << c.error;
        EXPECT_NE(taken.error.find(c.error), std::string::npos) << taken.error;
    }
    // In turn these lack the equals sign, lack a value, have a tag shorter than four letters, have
    // a letter after the number and end in a comma with nothing behind it.
    for (const char* text : {"wght", "wght=", "wg=700", "wght=7x", "wght=700,"})
        EXPECT_FALSE(glyph_maker::parseAxes(text)) << text;
    // Pairs keep the order given, so the second is wdth. 62.5 has an exact binary form, which
    // makes the direct comparison sound.
    EXPECT_EQ(glyph_maker::parseAxes("wght=700,wdth=62.5")->at(1).second, 62.5);
}

}  // namespace

namespace {

// A FIFO named like a font would block the read until someone writes to it.
TEST_F(GlyphMakerTool, RefusesWhatIsNoRegularFile) {
    // The mode lets the owner read and write, so a refusal cannot stem from missing permissions.
    // If the tool did open the pipe, std::system would not return and the test would hang.
    ASSERT_EQ(mkfifo(path("pipe.ttf").c_str(), 0600), 0);
    const Run run = make(quoted("pipe.ttf") + " " + quoted("a.vecx") + " 4E2D");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("pipe.ttf is no regular file"), std::string::npos) << run.errors;
}

// Names that start with a dash are names after "--".
TEST_F(GlyphMakerTool, TakesNamesThatLookLikeOptionsAfterTwoDashes) {
    // A full path starts with a slash and would not look like an option. The command therefore
    // changes into the directory first and gives the bare name, which does start with a dash.
    std::filesystem::copy_file(kZenHei, path("-lead.ttc"));
    const std::string command =
        "cd '" + path("").string() + "' && " + kGlyphMaker + " -- -lead.ttc a.vecx 4E2D";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_EQ(codesOf("a.vecx"), std::vector<uint32_t>{0x4E2D});
}

}  // namespace

/*
 * Builds fonts from glyph sets, writes them to a temporary directory and compares what
 * readFontReport finds there with what went in. Tests that expect a font go through the fixture's
 * build method; the refusal test calls suite::buildFont directly. Glyph i of a set is expected at
 * font index i + 1, because index 0 belongs to .notdef.
 */
#include "font_writer.h"

#include <gtest/gtest.h>

#include "file_bytes.h"
#include "font_report.h"
#include "glyph_file.h"
#include "temp_dir.h"
#include "test_paths.h"

namespace {

using suite::GlyphSet;

// A failed read is recorded but does not stop the test, since ASSERT macros cannot be used in a
// function that returns a value. The set comes back as the reader left it.
GlyphSet fixture(const char* name) {
    suite::ReadResult read = suite::readGlyphFile(std::string(kFixturesDir) + "/" + name);
    EXPECT_EQ(read.status, suite::ReadStatus::Ok) << name;
    return read.set;
}

size_t pointsOf(const suite::Glyph& glyph) {
    size_t points = 0;
    for (const suite::Contour& contour : glyph.contours) points += contour.size();
    return points;
}

const suite::FontNames kNames{u"测试样张字体", u"Test Sample Face", u"TestSampleFace"};

class FontWriter : public TempDirTest {
protected:
    // Every call writes the same font.ttf, but the report is parsed before returning, so an
    // earlier report stays valid after a later build. When buildFont refuses, the empty report
    // makes a later at() lookup throw, which also fails the test.
    FontReport build(const GlyphSet& set, const suite::FontNames& names = kNames,
                     suite::VerticalMetrics metrics = {900, -124, 0}) {
        const std::optional<std::vector<uint8_t>> font = suite::buildFont(set, names, metrics);
        EXPECT_TRUE(font);
        if (!font) return {};
        EXPECT_TRUE(suite::writeFileBytes(path("font.ttf"), *font));
        FontReport report = readFontReport(path("font.ttf"));
        EXPECT_TRUE(report.loaded) << report.output;
        return report;
    }
};

TEST_F(FontWriter, NamesOutlinesAndMappingReadBackIndependently) {
    const GlyphSet set = fixture("hanzi.vec");
    const FontReport report = build(set);
    EXPECT_EQ(report.names.at({1, 0x0804}), kNames.chinese);
    EXPECT_EQ(report.names.at({4, 0x0804}), kNames.chinese);
    EXPECT_EQ(report.names.at({1, 0x0409}), kNames.english);
    EXPECT_EQ(report.names.at({4, 0x0409}), kNames.english);
    EXPECT_EQ(report.names.at({6, 0x0409}), kNames.postScript);
    ASSERT_EQ(report.glyphs.size(), set.glyphs.size() + 1);
    EXPECT_EQ(report.glyphs[0], std::make_pair(0, 0));  // .notdef
    for (size_t i = 0; i < set.glyphs.size(); ++i) {
        const suite::Glyph& glyph = set.glyphs[i];
        EXPECT_EQ(report.cmap.at({4, glyph.code}), static_cast<int>(i + 1)) << std::hex << glyph.code;
        EXPECT_EQ(report.glyphs[i + 1],
                  std::make_pair(static_cast<int>(glyph.contours.size()), static_cast<int>(pointsOf(glyph))));
    }
    EXPECT_EQ(report.cmap.size(), set.glyphs.size());  // no format 12 without codes above U+FFFF
    EXPECT_EQ(report.ascender, 900);
    EXPECT_EQ(report.descender, -124);
}

// Gives the points in the "X,Y,ON" form of FontReport::outlines, and an empty string for a blank
// glyph. Contour boundaries leave no mark in this text, so comparing it checks the points and
// their order, not how they are split into contours.
std::string outlineText(const suite::Glyph& glyph) {
    std::string text;
    for (const suite::Contour& contour : glyph.contours) {
        for (const suite::Point& p : contour) {
            text += (text.empty() ? "" : " ") + std::to_string(p.x) + "," + std::to_string(p.y) + "," +
                    (p.onCurve ? "1" : "0");
        }
    }
    return text;
}

// Outlines are written compactly (one-byte deltas, "same" coordinates,
// repeated flags); every point must read back as it was, at each edge of
// those forms.
TEST_F(FontWriter, EveryPointReadsBackAtEachEdgeOfTheCompactForm) {
    // The constant step gives all points after the first the same delta, and all are on the curve,
    // which produces long runs of one flag. The products must fit 16 bits: 600 steps of 3 end at
    // 1797.
    const auto staircase = [](int steps, int16_t dx, int16_t dy) {
        suite::Contour contour;
        for (int i = 0; i < steps; ++i)
            contour.push_back({static_cast<int16_t>(i * dx), static_cast<int16_t>(i * dy), true});
        return contour;
    };
    struct Case {
        const char* what;
        std::vector<suite::Contour> contours;
    };
    // A one-byte delta holds a magnitude up to 255, so 256 is the first that needs two bytes. From
    // -16383 to 16383 is 32766, just inside a signed 16-bit delta. A flag's repeat count is one
    // byte, so a run covers at most 256 points and 600 equal flags need several runs.
    const Case cases[] = {
        {"deltas of 0, 1 and -1 on either axis",
         {{{0, 0, true}, {0, 1, true}, {1, 1, false}, {1, 0, true}, {0, -1, false}}}},
        {"deltas of 255 and 256 either way",
         {{{255, 0, true}, {0, 255, true}, {256, 255, true}, {256, -1, false}, {0, 255, true}, {-1, -1, true}}}},
        {"the widest deltas", {{{-16383, -16383, true}, {16383, 16383, false}, {-16383, 16383, true}}}},
        {"more than 256 points of one flag", {staircase(600, 3, 0)}},
        {"runs of equal flags between others", {staircase(5, 1, 1), staircase(300, 0, -2), staircase(2, 700, 0)}},
    };
    GlyphSet set = fixture("hanzi.vec");
    for (const Case& c : cases)
        set.glyphs.push_back({0x3400 + static_cast<uint32_t>(set.glyphs.size()), 1000, c.contours});
    const FontReport report = build(set);
    for (size_t i = 0; i < set.glyphs.size(); ++i) {
        // Index into cases for the appended glyphs. With four glyphs from the file and five cases,
        // i = 4 gives 4 + 5 - 9 = 0. For smaller i the unsigned result wraps, so it is used only
        // behind the range check in the message below.
        const size_t fromCases = i + std::size(cases) - set.glyphs.size();
        EXPECT_EQ(report.outlines.count(static_cast<int>(i + 1)) ? report.outlines.at(static_cast<int>(i + 1)) : "",
                  outlineText(set.glyphs[i]))
            << (i + std::size(cases) >= set.glyphs.size() ? cases[fromCases].what : "hanzi.vec");
    }
}

// The first three glyphs have codes from U+20000 on, so U+4E2D becomes glyph 4. Format 4 holds
// 16-bit codes only, while format 12 must list the BMP code again beside the others.
TEST_F(FontWriter, CodesAboveBmpGoToFormat12BesideTheBmpInFormat4) {
    GlyphSet set = fixture("extension_b.vecx");
    set.glyphs.push_back(fixture("hanzi.vec").glyphs.front());  // U+4E2D
    const FontReport report = build(set);
    EXPECT_EQ(report.cmap.at({4, 0x4E2D}), 4);
    EXPECT_EQ(report.cmap.at({12, 0x4E2D}), 4);
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(report.cmap.at({12, 0x20000 + i}), static_cast<int>(i + 1));
        EXPECT_FALSE(report.cmap.count({4, 0x20000 + i}));
    }
}

TEST_F(FontWriter, ARepeatedCodeMapsToItsFirstGlyph) {
    GlyphSet set = fixture("hanzi.vec");
    // Glyphs 1 and 3 now share a code. The lookup must give 1, and the map has one entry fewer
    // than there are glyphs.
    set.glyphs[2].code = set.glyphs[0].code;
    const FontReport report = build(set);
    EXPECT_EQ(report.cmap.at({4, set.glyphs[0].code}), 1);
    EXPECT_EQ(report.cmap.size(), set.glyphs.size() - 1);
}

TEST_F(FontWriter, PostScriptNameKeepsOnlyItsPrintableAscii) {
    // The space, the slash and the parentheses are dropped as well as the Chinese character, which
    // leaves seven digits.
    const FontReport report = build(fixture("hanzi.vec"), {u"甲", u"A", u"1700 000/(样)"});
    EXPECT_EQ(report.names.at({6, 0x0409}), u"1700000");
}

TEST(FontWriterRefuses, EmptyNamesAndAnOverflowingCmap) {
    const GlyphSet set = fixture("hanzi.vec");
    EXPECT_FALSE(suite::buildFont(set, {u"", u"E", u"P"}, {}));
    EXPECT_FALSE(suite::buildFont(set, {u"C", u"", u"P"}, {}));
    // This PostScript name is not empty as passed, but nothing of it survives the reduction to
    // ASCII.
    EXPECT_FALSE(suite::buildFont(set, {u"C", u"E", u"样"}, {}));

    // Every other code: one format 4 segment each, past its 16-bit length.
    GlyphSet scattered;
    // A format 4 segment takes eight bytes, so 9000 of them need 72000, more than the 65535 a
    // 16-bit length can state. The gap of one code between neighbours keeps them from joining into
    // longer segments.
    for (uint32_t i = 0; i < 9000; ++i) scattered.glyphs.push_back({0x1000 + 2 * i, 500, {}});
    EXPECT_FALSE(suite::buildFont(scattered, kNames, {}));
}

}  // namespace

// Blank glyphs only (spaces, or a damaged font read as empty): .notdef is
// the box, so that the glyf table is never empty; with one outline it stays
// empty, as fonts usually have it.
TEST_F(FontWriter, NotdefIsABoxOnlyWhenNoGlyphHasAnOutline) {
    GlyphSet blank;
    blank.glyphs = {suite::Glyph{0x20, 500, {}}, suite::Glyph{0x3000, 1000, {}}};
    const FontReport boxed = build(blank);
    ASSERT_EQ(boxed.glyphs.size(), 3u);
    // Two contours with eight points in all, against none for the blank glyphs that follow.
    EXPECT_EQ(boxed.glyphs[0], std::make_pair(2, 8));
    EXPECT_EQ(boxed.glyphs[1], std::make_pair(0, 0));

    GlyphSet inked = blank;
    inked.glyphs.push_back(fixture("hanzi.vec").glyphs.at(0));
    EXPECT_EQ(build(inked).glyphs.at(0), std::make_pair(0, 0));
}

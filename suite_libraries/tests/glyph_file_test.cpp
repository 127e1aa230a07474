/*
 * Checks the binary form of a glyph set, in memory and on disk. Most tests build a small set with
 * twoGlyphs, serialize it, and then parse it back whole, cut short or with bytes changed. The
 * parameterized tests run the same body for each file kind and for each corrupted field. The last
 * group goes through real files, where the reader has to tell a missing file from a malformed one.
 */
#include "glyph_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "temp_dir.h"
#include "test_paths.h"

namespace {

using suite::GlyphFileFormat;
using suite::GlyphSet;

// The set covers what a serializer could lose: a negative descender, negative coordinates, an
// off-curve point, a glyph with two contours and a contour of one point. The caller picks the
// second code to probe the limit of a format.
GlyphSet twoGlyphs(GlyphFileFormat format, uint32_t secondCode) {
    GlyphSet set;
    set.format = format;
    set.unitsPerEm = 2048;
    set.ascender = 1800;
    set.descender = -248;
    set.glyphs = {
        {0x4E00, 2048, {{{100, 700, true}, {1948, 700, true}, {1948, 560, true}, {100, 560, true}}}},
        {secondCode, 1024, {{{0, 0, true}, {512, 900, false}, {1000, 0, true}}, {{-3, -200, true}}}},
    };
    return set;
}

// Sizes are compared before elements at each level, so the indexing into b never runs past its
// end.
bool sameGlyphs(const GlyphSet& a, const GlyphSet& b) {
    if (a.format != b.format || a.unitsPerEm != b.unitsPerEm || a.ascender != b.ascender ||
        a.descender != b.descender || a.glyphs.size() != b.glyphs.size()) {
        return false;
    }
    for (size_t i = 0; i < a.glyphs.size(); ++i) {
        const suite::Glyph& x = a.glyphs[i];
        const suite::Glyph& y = b.glyphs[i];
        if (x.code != y.code || x.advance != y.advance || x.contours.size() != y.contours.size()) return false;
        for (size_t c = 0; c < x.contours.size(); ++c) {
            if (x.contours[c].size() != y.contours[c].size()) return false;
            for (size_t p = 0; p < x.contours[c].size(); ++p) {
                const suite::Point& u = x.contours[c][p];
                const suite::Point& v = y.contours[c][p];
                if (u.x != v.x || u.y != v.y || u.onCurve != v.onCurve) return false;
            }
        }
    }
    return true;
}

struct FormatCase {
    GlyphFileFormat format;
    uint32_t highestCode;  // the highest code the format stores
    const char* magic;
};

// Test names and failures show the case, not its bytes.
void PrintTo(const FormatCase& c, std::ostream* out) { *out << '"' << c.magic << '"'; }

class GlyphFileKinds : public ::testing::TestWithParam<FormatCase> {};

// The second glyph carries the highest code of the kind, so the round trip also covers the widest
// value its code field must hold.
TEST_P(GlyphFileKinds, RoundTripsEveryFieldUnderItsMagic) {
    const GlyphSet set = twoGlyphs(GetParam().format, GetParam().highestCode);
    const std::vector<uint8_t> bytes = suite::serializeGlyphFile(set);
    // The magic takes four bytes, and kinds with three letters fill the last one with a space.
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), GetParam().magic);
    const std::optional<GlyphSet> back = suite::parseGlyphFile(bytes);
    ASSERT_TRUE(back);
    EXPECT_TRUE(sameGlyphs(set, *back));
}

TEST_P(GlyphFileKinds, RefusesACodeBeyondTheKindsRange) {
    // One past the limit is U+10000 for the kinds that stop at 0xFFFF and 0x110000 for the others.
    // A surrogate lies below both limits, so it has to be refused by a rule of its own.
    EXPECT_FALSE(suite::isValid(twoGlyphs(GetParam().format, GetParam().highestCode + 1)));
    EXPECT_FALSE(suite::isValid(twoGlyphs(GetParam().format, 0xD800)));  // a surrogate
}

INSTANTIATE_TEST_SUITE_P(AllKinds, GlyphFileKinds,
                         ::testing::Values(FormatCase{GlyphFileFormat::Vec, 0xFFFF, "VEC "},
                                           FormatCase{GlyphFileFormat::Vecx, 0x10FFFF, "VECX"},
                                           FormatCase{GlyphFileFormat::Bec, 0xFFFF, "BEC "},
                                           FormatCase{GlyphFileFormat::Becx, 0x10FFFF, "BECX"},
                                           FormatCase{GlyphFileFormat::Vlb, 0x10FFFF, "VLB "},
                                           FormatCase{GlyphFileFormat::Blb, 0x10FFFF, "BLB "}));

TEST(GlyphFileParse, RejectsEveryTruncation) {
    const std::vector<uint8_t> bytes = suite::serializeGlyphFile(twoGlyphs(GlyphFileFormat::Vlb, 0x20000));
    // The loop stops one byte short of the full file, which would parse. Length 0 covers empty
    // input.
    for (size_t length = 0; length < bytes.size(); ++length) {
        const std::vector<uint8_t> prefix(bytes.begin(), bytes.begin() + length);
        EXPECT_FALSE(suite::parseGlyphFile(prefix)) << "length " << length;
    }
}

struct Corruption {
    const char* name;
    size_t offset;
    std::vector<uint8_t> replacement;  // empty: append a byte instead
};

void PrintTo(const Corruption& c, std::ostream* out) { *out << c.name; }

class GlyphFileCorruptions : public ::testing::TestWithParam<Corruption> {};

// Offsets into the file of twoGlyphs(Vlb): header 16 bytes, then the first
// glyph's code (4), advance (2), contour count (2), point count (2), point.
TEST_P(GlyphFileCorruptions, AreRejected) {
    std::vector<uint8_t> bytes = suite::serializeGlyphFile(twoGlyphs(GlyphFileFormat::Vlb, 0x4E01));
    const Corruption& c = GetParam();
    if (c.replacement.empty()) {
        bytes.push_back(0);
    } else {
        // Overwriting in place keeps the file length, so the parser must object to the value of
        // the field and not to missing bytes.
        std::copy(c.replacement.begin(), c.replacement.end(), bytes.begin() + c.offset);
    }
    EXPECT_FALSE(suite::parseGlyphFile(bytes));
}

// The header holds the version at 4, the em at 6, the ascender at 8 and the glyph count at 12.
// Numbers are stored high byte first: {0x80, 0} makes the ascender -32768, below the descender
// -248, and {0x40, 0x00} makes the first x 16384. That point starts at 26, after the code at 16,
// the advance at 20 and the counts at 22 and 24, which puts its flag at 30.
INSTANTIATE_TEST_SUITE_P(Cases, GlyphFileCorruptions,
                         ::testing::Values(Corruption{"magic", 0, {'V', 'L', 'X', ' '}},
                                           Corruption{"version", 4, {0, 2}}, Corruption{"em", 6, {0, 0}},
                                           Corruption{"ascenderBelowDescender", 8, {0x80, 0}},
                                           Corruption{"hugeGlyphCount", 12, {0xFF, 0xFF, 0xFF, 0xFF}},
                                           Corruption{"hugeContourCount", 22, {0xFF, 0xFF}},
                                           Corruption{"emptyContour", 24, {0, 0}}, Corruption{"pointFlag", 30, {2}},
                                           Corruption{"coordinateOutOfRange", 26, {0x40, 0x00}},
                                           Corruption{"trailingByte", 0, {}}),
                         [](const ::testing::TestParamInfo<Corruption>& info) { return std::string(info.param.name); });

class GlyphFileRead : public TempDirTest {};

TEST_F(GlyphFileRead, ReportsMissingMalformedAndGoodFiles) {
    EXPECT_EQ(suite::readGlyphFile(path("absent.vlb")).status, suite::ReadStatus::Missing);
    // An empty name gives the test directory itself, which counts as missing although it exists.
    EXPECT_EQ(suite::readGlyphFile(path("")).status, suite::ReadStatus::Missing);

    std::ofstream(path("text.vlb")) << "not a glyph file";
    EXPECT_EQ(suite::readGlyphFile(path("text.vlb")).status, suite::ReadStatus::Malformed);

    const suite::ReadResult fixture = suite::readGlyphFile(std::string(kFixturesDir) + "/hanzi.vec");
    ASSERT_EQ(fixture.status, suite::ReadStatus::Ok);
    EXPECT_EQ(fixture.set.format, GlyphFileFormat::Vec);
    EXPECT_EQ(fixture.set.glyphs.size(), 4u);
}

TEST_F(GlyphFileRead, WriteRefusesAnInvalidSet) {
    // 0x20000 does not fit a .vec file, whose codes end at 0xFFFF. The refusal must come before
    // the file is created, hence the check that nothing is left on disk.
    EXPECT_FALSE(suite::writeGlyphFile(path("wide.vec"), twoGlyphs(GlyphFileFormat::Vec, 0x20000)));
    EXPECT_FALSE(std::filesystem::exists(path("wide.vec")));
}

}  // namespace

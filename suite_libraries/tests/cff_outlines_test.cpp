// Glyphs made from CFF (cubic) fonts, against the fonts themselves.

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

#include "forge_operations.h"
#include "freetype_face.h"
#include "glyph_file.h"
#include "outline_extractor.h"
#include "temp_dir.h"
#include "test_paths.h"

namespace {

using glyph_maker::CodeRequest;
using suite::GlyphFileFormat;

std::vector<CodeRequest> requestsOf(const std::string& text) {
    std::vector<CodeRequest> requests;
    for (unsigned char c : text) requests.push_back({c, c});
    return requests;
}

// 120 pt on a 600-dpi printer: pixels per em, one per font unit here.
constexpr int kProofEm = 120 * 600 / 72;
// Pixels whose coverage differs by more than half, at most, per glyph (of
// 60 000 to 230 000 inked). Rounding control points to whole units leaves
// up to about 100 on these glyphs; one quadratic per cubic gives 230 to 6600.
constexpr int kProofBound = 150;

struct ProofCase {
    const char* font;
    const char* text;
};
const ProofCase kProofCases[] = {{kNimbusRoman, "OSG@&8eo"}, {kBookman, "OSG@&8eo"}};

class CffProof : public TempDirTest {
protected:
    // Per glyph of text, the differing pixels between the font's own
    // rendering and the font that a job builds from the glyph file: a
    // library, renumbered to index codes, made into a font.
    std::vector<int> proofDifferences(const ProofCase& c, double tolerance) {
        const std::vector<CodeRequest> requests = requestsOf(c.text);
        const glyph_maker::Extraction extraction =
            glyph_maker::extractGlyphs(c.font, requests, GlyphFileFormat::Vec, tolerance);
        EXPECT_TRUE(extraction.set) << extraction.error;
        if (!extraction.set) return {};
        EXPECT_TRUE(suite::writeGlyphFile(path("a.vec"), *extraction.set));
        EXPECT_TRUE(glyph_forge::convertGlyphFile(path("a.vec"), path("a.vlb"), glyph_forge::CodeWidth::Narrow));
        EXPECT_TRUE(glyph_forge::renumberLibrary(path("a.vlb"), 0x4E00));
        EXPECT_TRUE(glyph_forge::buildFont(path("a.vlb"), GlyphFileFormat::Vlb, path("a.otf"),
                                           {u"校样", u"Proof", u"Proof"}, std::nullopt));
        const FreeTypeFace original(c.font);
        const FreeTypeFace proof(path("a.otf"));
        EXPECT_TRUE(original.loaded() && proof.loaded()) << c.font;
        std::vector<int> differences;
        for (size_t i = 0; i < requests.size(); ++i) {
            const std::vector<uint8_t> expected = original.render(requests[i].sourceCode, kProofEm);
            EXPECT_GT(inkedPixels(expected), 30000) << c.font << ' ' << c.text[i];
            differences.push_back(differingPixels(expected, proof.render(0x4E00 + static_cast<uint32_t>(i), kProofEm)));
        }
        return differences;
    }
};

TEST_F(CffProof, GlyphsRenderLikeTheCffFontAt120PointsOn600Dpi) {
    for (const ProofCase& c : kProofCases) {
        const std::vector<int> differences = proofDifferences(c, glyph_maker::kDefaultTolerance);
        ASSERT_EQ(differences.size(), std::char_traits<char>::length(c.text));
        for (size_t i = 0; i < differences.size(); ++i) {
            EXPECT_LE(differences[i], kProofBound) << c.font << ' ' << c.text[i];
        }
    }
}

// One quadratic per cubic, the maker's old conversion (the fewest pieces
// within an unbounded tolerance), fails the same proof on every glyph.
TEST_F(CffProof, OneQuadraticPerCubicFailsTheProof) {
    for (const ProofCase& c : kProofCases) {
        const std::vector<int> differences = proofDifferences(c, std::numeric_limits<double>::infinity());
        ASSERT_EQ(differences.size(), std::char_traits<char>::length(c.text));
        for (size_t i = 0; i < differences.size(); ++i) {
            EXPECT_GT(differences[i], kProofBound) << c.font << ' ' << c.text[i];
        }
    }
}

using Position = std::pair<int, int>;

std::vector<Position> onCurvePoints(const suite::Contour& contour) {
    std::vector<Position> points;
    for (const suite::Point& p : contour) {
        if (p.onCurve) points.emplace_back(p.x, p.y);
    }
    return points;
}

// The font's contours as FreeType reads them: on-curve points, and how
// many cubic control points each contour has.
struct SourceContour {
    std::vector<Position> onCurve;
    int cubicControls = 0;
};

std::vector<SourceContour> sourceContours(FT_Face face, uint32_t code) {
    std::vector<SourceContour> contours;
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0) return {};
    const FT_Outline& outline = face->glyph->outline;
    int first = 0;
    for (int c = 0; c < outline.n_contours; ++c) {
        SourceContour contour;
        for (int i = first; i <= outline.contours[c]; ++i) {
            const int tag = FT_CURVE_TAG(outline.tags[i]);
            if (tag == FT_CURVE_TAG_ON) {
                contour.onCurve.emplace_back(outline.points[i].x, outline.points[i].y);
            } else {
                EXPECT_EQ(tag, FT_CURVE_TAG_CUBIC) << code;
                ++contour.cubicControls;
            }
        }
        contours.push_back(contour);
        first = outline.contours[c] + 1;
    }
    return contours;
}

// Conversion only adds control points between the font's own on-curve
// points: every contour starts at the same point and runs through the same
// on-curve points in the same order (so in the same direction), and does
// not repeat its start at the end (contours close by themselves).
TEST(CffOutlines, ContoursKeepTheirOnCurvePointsStartAndDirection) {
    std::string text;
    for (char c = '!'; c <= '~'; ++c) text += c;
    for (const char* font : {kNimbusRoman, kChancery}) {
        const glyph_maker::Extraction extraction =
            glyph_maker::extractGlyphs(font, requestsOf(text), GlyphFileFormat::Vec, glyph_maker::kDefaultTolerance);
        ASSERT_TRUE(extraction.set) << extraction.error;
        const FreeTypeFace original(font);
        ASSERT_TRUE(original.loaded());
        for (const suite::Glyph& glyph : extraction.set->glyphs) {
            const std::vector<SourceContour> source = sourceContours(original.face(), glyph.code);
            ASSERT_EQ(glyph.contours.size(), source.size()) << font << ' ' << glyph.code;
            for (size_t c = 0; c < source.size(); ++c) {
                const suite::Contour& contour = glyph.contours[c];
                EXPECT_EQ(onCurvePoints(contour), source[c].onCurve) << font << ' ' << glyph.code << ' ' << c;
                // At least one control per cubic (two control points in the font).
                EXPECT_GE(contour.size() - source[c].onCurve.size(), static_cast<size_t>(source[c].cubicControls / 2));
                const suite::Point &first = contour.front(), &last = contour.back();
                EXPECT_FALSE(last.onCurve && last.x == first.x && last.y == first.y) << font << ' ' << glyph.code;
            }
        }
    }
}

// Near the edge of the coordinate range: A's curve stays inside, though
// one quadratic's control would not, so it takes more pieces; B's curve
// itself leaves the range: B is left out, with the reason, and a file of B
// alone fails.
TEST(CffOutlines, CurvesAtTheEdgeOfTheCoordinateRange) {
    const std::string font = std::string(kFixturesDir) + "/edge_curves.otf";
    const double loose = 100;  // one quadratic would be close enough
    const glyph_maker::Extraction inside = glyph_maker::extractGlyphs(font, {{'A', 'A'}}, GlyphFileFormat::Vec, loose);
    ASSERT_TRUE(inside.set) << inside.error;
    const suite::Contour& bar = inside.set->glyphs.at(0).contours.at(0);
    EXPECT_GT(bar.size() - onCurvePoints(bar).size(), 1u);
    for (const suite::Point& p : bar) EXPECT_LE(std::abs(p.x), suite::kMaxCoordinate);

    const std::string reason =
        "a cubic curve needs more than 100 quadratic pieces to stay within the tolerance and the coordinate range";
    for (const double tolerance : {loose, glyph_maker::kDefaultTolerance}) {
        const glyph_maker::Extraction outside =
            glyph_maker::extractGlyphs(font, {{'A', 'A'}, {'B', 'B'}}, GlyphFileFormat::Vec, tolerance);
        ASSERT_TRUE(outside.set) << outside.error;
        ASSERT_EQ(outside.set->glyphs.size(), 1u);
        EXPECT_EQ(outside.set->glyphs[0].code, uint32_t{'A'});
        ASSERT_EQ(outside.skipped.size(), 1u);
        EXPECT_EQ(outside.skipped[0].sourceCode, uint32_t{'B'});
        EXPECT_EQ(outside.skipped[0].reason, reason);

        const glyph_maker::Extraction alone =
            glyph_maker::extractGlyphs(font, {{'B', 'B'}}, GlyphFileFormat::Vec, tolerance);
        EXPECT_FALSE(alone.set);
        EXPECT_NE(alone.error.find("no glyph asked for can be taken (U+0042: " + reason + ")"), std::string::npos)
            << alone.error;
    }
}

}  // namespace

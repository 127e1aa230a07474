/*
 * Turns glyphs of a FreeType face into quadratic contours in font units, for a whole glyph file or
 * one glyph at a time. Both ways end in outlineOf, where FreeType walks the outline and calls back
 * an OutlineSink that collects the points and notes why it failed. For a glyph file, the font and
 * the requests are checked before the first glyph is loaded; after that an unmapped or unusable
 * glyph is listed and passed over.
 */
#include "outline_extractor.h"

#include <ft2build.h>

#include "code_text.h"
#include "console_text.h"
#include "cubic_to_quadratic.h"
#include "font_face.h"
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cstdlib>

namespace glyph_maker {

namespace {

suite::Point pointOf(const FT_Vector* v, bool onCurve) {
    return {static_cast<int16_t>(v->x), static_cast<int16_t>(v->y), onCurve};
}

// FreeType decomposes the outline into explicit segments; each segment adds
// its control points (off the curve) and its end point (on the curve). A
// cubic's control points are those of a quadratic spline.
struct OutlineSink {
    double tolerance = 0;  // font units
    std::vector<suite::Contour> contours;
    FT_Vector last{};  // where the next segment starts
    bool inRange = true;
    bool curvesConverted = true;

    void add(const FT_Vector* v, bool onCurve) {
        // An out-of-range point is still stored, narrowed to 16 bits, but the flag makes outlineOf
        // refuse the glyph, so the narrowed value never reaches a caller.
        if (std::abs(v->x) > suite::kMaxCoordinate || std::abs(v->y) > suite::kMaxCoordinate) inRange = false;
        contours.back().push_back(pointOf(v, onCurve));
        last = *v;
    }

    static OutlineSink& of(void* user) { return *static_cast<OutlineSink*>(user); }

    static int moveTo(const FT_Vector* to, void* user) {
        // The contour must exist before add, which appends to contours.back(); FreeType calls
        // moveTo first for each contour.
        of(user).contours.emplace_back();
        of(user).add(to, true);
        return 0;
    }
    static int lineTo(const FT_Vector* to, void* user) {
        of(user).add(to, true);
        return 0;
    }
    // Between two successive off-curve points of a TrueType outline FreeType supplies the implied
    // midpoint as `to`: controls (0,100) and (100,100) give an end point at (50,100), stored as an
    // explicit point.
    static int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
        of(user).add(control, false);
        of(user).add(to, true);
        return 0;
    }
    static int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
        OutlineSink& sink = of(user);
        // FreeType passes no start point, so the curve begins at last, which add keeps current.
        const std::optional<std::vector<suite::Point>> controls =
            quadraticControls({pointF(&sink.last), pointF(c1), pointF(c2), pointF(to)}, sink.tolerance);
        if (!controls) {
            sink.curvesConverted = false;
            // A nonzero return makes FT_Outline_Decompose stop and hand back an error; the flag
            // set before it tells outlineOf the cause.
            return 1;
        }
        sink.contours.back().insert(sink.contours.back().end(), controls->begin(), controls->end());
        sink.add(to, true);
        return 0;
    }

    static PointF pointF(const FT_Vector* v) { return {static_cast<double>(v->x), static_cast<double>(v->y)}; }

    // The closing segment ends on the first point, which is there already.
    void dropClosingPoints() {
        // A square from (0,0) arrives as five points, the fifth again (0,0), and leaves with four.
        // A contour of one point is kept, since its only point is both first and last.
        for (suite::Contour& contour : contours) {
            if (contour.size() > 1 && contour.back().onCurve && contour.back().x == contour.front().x &&
                contour.back().y == contour.front().y) {
                contour.pop_back();
            }
        }
    }
};

// Fills glyph only on success; otherwise returns the reason and leaves glyph as it was. The
// tolerance is in font units here, already scaled by the callers.
std::optional<std::string> outlineOf(FT_Face face, FT_UInt index, uint32_t code, double tolerance,
                                     suite::Glyph& glyph) {
    // NO_SCALE keeps coordinates in whole font units, so neither a size nor a resolution needs to
    // be set on the face.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        return "the glyph has no outline";
    }
    const FT_Outline_Funcs funcs{
        &OutlineSink::moveTo, &OutlineSink::lineTo, &OutlineSink::conicTo, &OutlineSink::cubicTo, 0, 0};
    OutlineSink sink;
    sink.tolerance = tolerance;
    const FT_Error error = FT_Outline_Decompose(&face->glyph->outline, &funcs, &sink);
    // The order picks the most telling reason: a failed cubic also leaves error nonzero, so the
    // general message must come last.
    if (!sink.inRange) return "the outline exceeds the coordinate range";
    if (!sink.curvesConverted) {
        return "a cubic curve needs more than " + std::to_string(kMaxQuadraticPieces) +
               " quadratic pieces to stay within the tolerance and the coordinate range";
    }
    if (error != 0) return "the outline cannot be read";
    sink.dropClosingPoints();
    const FT_Pos advance = face->glyph->metrics.horiAdvance;
    glyph = {code, static_cast<uint16_t>(advance), std::move(sink.contours)};
    return std::nullopt;
}

// Why the code cannot be stored in a file of the format.
std::string unfitCode(uint32_t code) {
    // Called only for a code isValidCode has refused: 0x1F600 takes the first message, 0xD800 the
    // second.
    if (code > 0xFFFF) return "above U+FFFF, the last code a VEC or BEC file holds (VECX and BECX hold them all)";
    return "a surrogate, no character";
}

}  // namespace

std::optional<std::string> extractGlyph(const FontFace& font, uint32_t code, double tolerance, suite::Glyph& glyph) {
    FT_Face face = font.face();
    const FT_UInt index = FT_Get_Char_Index(face, code);
    if (index == 0) return "the font has no glyph for the code";
    return extractGlyphAt(font, index, code, tolerance, glyph);
}

std::optional<std::string> extractGlyphAt(const FontFace& font, uint32_t glyphIndex, uint32_t code, double tolerance,
                                          suite::Glyph& glyph) {
    FT_Face face = font.face();
    // Valid indexes run from 0 to num_glyphs - 1. Index 0 passes here, though extractGlyph refuses
    // it.
    if (glyphIndex >= static_cast<FT_ULong>(face->num_glyphs))
        return "the font has no glyph " + std::to_string(glyphIndex);
    // The tolerance is given per 1000 units of em: 0.5 in a font of 2048 units becomes 1.024 font
    // units.
    return outlineOf(face, glyphIndex, code, tolerance * face->units_per_EM / 1000, glyph);
}

namespace {

// Why the face cannot give outlines, or nothing.
std::optional<std::string> outlineFault(const FontFace& font, const std::filesystem::path& fontFile) {
    // Must come first, since the later checks read through the face.
    if (font.face() == nullptr) return font.error();
    const FT_Face face = font.face();
    if (!FT_IS_SCALABLE(face)) return suite::consoleText(fontFile) + " has bitmaps only, no outlines to proof";
    // Real fonts span one to three ems; a damaged metrics table spans many,
    // and every sheet would then find its cells too tall for the page.
    constexpr long kMostEms = 4;
    // The descender is normally negative, so subtracting it adds its depth: 900 and -300 at 1000
    // units span 1200, well under the limit of 4000.
    if (face->ascender - face->descender > kMostEms * face->units_per_EM) {
        return suite::consoleText(fontFile) + ": its ascender " + std::to_string(face->ascender) + " and descender " +
               std::to_string(face->descender) + " span more than " + std::to_string(kMostEms) + " ems of " +
               std::to_string(face->units_per_EM) + " units: its hhea or OS/2 table is damaged";
    }
    return std::nullopt;
}

// Why a code asked for cannot go into a file of the format, or nothing.
std::optional<std::string> unfitRequest(const std::vector<CodeRequest>& requests, suite::GlyphFileFormat format) {
    for (const CodeRequest& request : requests) {
        // Tests the code to store under, not sourceCode, which may lie outside the format's range.
        // The first misfit fails the whole request.
        if (!suite::isValidCode(request.code, format)) return codeText(request.code) + ": " + unfitCode(request.code);
    }
    return std::nullopt;
}

// The first fault of the face or of the requests, or nothing.
std::optional<std::string> extractionFault(const FontFace& font, const std::filesystem::path& fontFile,
                                           const std::vector<CodeRequest>& requests, suite::GlyphFileFormat format) {
    if (std::optional<std::string> fault = outlineFault(font, fontFile)) return fault;
    return unfitRequest(requests, format);
}

}  // namespace

// On success both set and error stay empty; the result is in codes, which is appended to and not
// cleared first. A caller tells failure by error.
Extraction availableCodes(const std::filesystem::path& fontFile, const std::vector<CodeRequest>& requests,
                          suite::GlyphFileFormat format, long faceIndex, const Variation& variation,
                          std::vector<uint32_t>& codes) {
    const FontFace font(fontFile, faceIndex, variation);
    if (std::optional<std::string> fault = extractionFault(font, fontFile, requests, format)) {
        return {std::nullopt, *fault, {}, {}};
    }
    Extraction found;
    for (const CodeRequest& request : requests) {
        if (FT_Get_Char_Index(font.face(), request.sourceCode) == 0) {
            found.unmapped.push_back(request.sourceCode);
        } else {
            codes.push_back(request.sourceCode);
        }
    }
    return found;
}

Extraction extractGlyphs(const std::filesystem::path& fontFile, const std::vector<CodeRequest>& requests,
                         suite::GlyphFileFormat format, double tolerance, long faceIndex, const Variation& variation) {
    const FontFace font(fontFile, faceIndex, variation);
    if (std::optional<std::string> fault = extractionFault(font, fontFile, requests, format)) {
        return {std::nullopt, *fault, {}, {}};
    }
    FT_Face face = font.face();

    suite::GlyphSet set;
    set.format = format;
    set.unitsPerEm = face->units_per_EM;
    set.ascender = face->ascender;
    set.descender = face->descender;
    const double fontTolerance = tolerance * face->units_per_EM / 1000;
    std::vector<uint32_t> unmapped;
    std::vector<SkippedGlyph> skipped;
    for (const CodeRequest& request : requests) {
        const FT_UInt index = FT_Get_Char_Index(face, request.sourceCode);
        if (index == 0) {
            unmapped.push_back(request.sourceCode);
            continue;
        }
        suite::Glyph glyph;
        // One damaged glyph should not cost the proof of the others.
        if (std::optional<std::string> error = outlineOf(face, index, request.code, fontTolerance, glyph)) {
            skipped.push_back({request.sourceCode, *error});
            continue;
        }
        set.glyphs.push_back(std::move(glyph));
    }
    // An empty set with skipped glyphs reports the first of them as the example; unmapped codes
    // alone fall through to the next check.
    if (set.glyphs.empty() && !skipped.empty()) {
        const SkippedGlyph& first = skipped.front();
        return {std::nullopt,
                suite::consoleText(fontFile) + ": no glyph asked for can be taken (" + codeText(first.sourceCode) +
                    ": " + first.reason + ")",
                std::move(unmapped), std::move(skipped)};
    }
    if (set.glyphs.empty()) {
        const std::string error = requests.empty() ? "no code to take from " + suite::consoleText(fontFile)
                                                   : suite::consoleText(fontFile) + " has no glyph for any of the " +
                                                         std::to_string(requests.size()) + " codes asked for";
        return {std::nullopt, error, std::move(unmapped), {}};
    }
    // Counted before isValid so that too many glyphs get a message with the numbers instead of the
    // general one.
    if (set.glyphs.size() > suite::kMaxGlyphs) {
        return {std::nullopt,
                std::to_string(set.glyphs.size()) + " glyphs, more than a glyph file holds (" +
                    std::to_string(suite::kMaxGlyphs) + ")",
                {},
                {}};
    }
    if (!suite::isValid(set)) return {std::nullopt, "the glyphs do not fit the glyph file format", {}, {}};
    // A set can come with unmapped and skipped codes, so a caller that wants every glyph must look
    // at both lists.
    return {std::move(set), {}, std::move(unmapped), std::move(skipped)};
}

}  // namespace glyph_maker

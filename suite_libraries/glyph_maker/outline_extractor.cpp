#include "outline_extractor.h"

#include "cubic_to_quadratic.h"

#include FT_OUTLINE_H

#include <cstdio>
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
        if (std::abs(v->x) > suite::kMaxCoordinate || std::abs(v->y) > suite::kMaxCoordinate) inRange = false;
        contours.back().push_back(pointOf(v, onCurve));
        last = *v;
    }

    static OutlineSink& of(void* user) { return *static_cast<OutlineSink*>(user); }

    static int moveTo(const FT_Vector* to, void* user) {
        of(user).contours.emplace_back();
        of(user).add(to, true);
        return 0;
    }
    static int lineTo(const FT_Vector* to, void* user) {
        of(user).add(to, true);
        return 0;
    }
    static int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
        of(user).add(control, false);
        of(user).add(to, true);
        return 0;
    }
    static int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
        OutlineSink& sink = of(user);
        const std::optional<std::vector<suite::Point>> controls =
            quadraticControls({pointF(&sink.last), pointF(c1), pointF(c2), pointF(to)}, sink.tolerance);
        if (!controls) {
            sink.curvesConverted = false;
            return 1;
        }
        sink.contours.back().insert(sink.contours.back().end(), controls->begin(), controls->end());
        sink.add(to, true);
        return 0;
    }

    static PointF pointF(const FT_Vector* v) { return {static_cast<double>(v->x), static_cast<double>(v->y)}; }

    // The closing segment ends on the first point, which is there already.
    void dropClosingPoints() {
        for (suite::Contour& contour : contours) {
            if (contour.size() > 1 && contour.back().onCurve && contour.back().x == contour.front().x &&
                contour.back().y == contour.front().y) {
                contour.pop_back();
            }
        }
    }
};

std::string codeText(uint32_t code) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code));
    return text;
}

}  // namespace

std::optional<FontFace> FontFace::open(const std::filesystem::path& fontFile, long faceIndex, std::string& error) {
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary) != 0) {
        error = "FreeType cannot start";
        return std::nullopt;
    }
    LibraryPtr library(rawLibrary, &FT_Done_FreeType);
    FT_Face rawFace = nullptr;
    if (faceIndex < 0 || FT_New_Face(library.get(), fontFile.c_str(), faceIndex, &rawFace) != 0) {
        error = "cannot open font " + fontFile.string() + (faceIndex == 0 ? "" : " face " + std::to_string(faceIndex));
        return std::nullopt;
    }
    FacePtr face(rawFace, &FT_Done_Face);
    if (!FT_IS_SCALABLE(face.get())) {
        error = "the font has no outlines";
        return std::nullopt;
    }
    return FontFace(std::move(library), std::move(face));
}

std::vector<uint32_t> FontFace::mappedCodes() const {
    std::vector<uint32_t> codes;
    FT_UInt index = 0;
    for (FT_ULong code = FT_Get_First_Char(face_.get(), &index); index != 0;
         code = FT_Get_Next_Char(face_.get(), code, &index)) {
        codes.push_back(static_cast<uint32_t>(code));
    }
    return codes;
}

std::optional<std::string> FontFace::extract(const CodeRequest& request, double tolerance, suite::Glyph& glyph) const {
    FT_Face face = face_.get();
    const FT_UInt index = FT_Get_Char_Index(face, request.sourceCode);
    if (index == 0) return "the font has no glyph for the code";
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        return "the glyph has no outline";
    }
    const FT_Outline_Funcs funcs{&OutlineSink::moveTo, &OutlineSink::lineTo, &OutlineSink::conicTo,
                                 &OutlineSink::cubicTo, 0, 0};
    OutlineSink sink;
    sink.tolerance = tolerance * face->units_per_EM / 1000;
    const FT_Error error = FT_Outline_Decompose(&face->glyph->outline, &funcs, &sink);
    if (!sink.inRange) return "the outline exceeds the coordinate range";
    if (!sink.curvesConverted) {
        return "a cubic curve needs more than " + std::to_string(kMaxQuadraticPieces) +
               " quadratic pieces to stay within the tolerance and the coordinate range";
    }
    if (error != 0) return "the outline cannot be read";
    sink.dropClosingPoints();
    const FT_Pos advance = face->glyph->metrics.horiAdvance;
    glyph = {request.code, static_cast<uint16_t>(advance), std::move(sink.contours)};
    return std::nullopt;
}

Extraction extractGlyphs(const std::filesystem::path& fontFile, const std::vector<CodeRequest>& requests,
                         suite::GlyphFileFormat format, double tolerance) {
    std::string error;
    const std::optional<FontFace> face = FontFace::open(fontFile, 0, error);
    if (!face) return {std::nullopt, error};

    suite::GlyphSet set;
    set.format = format;
    set.unitsPerEm = face->unitsPerEm();
    set.ascender = face->ascender();
    set.descender = face->descender();
    for (const CodeRequest& request : requests) {
        suite::Glyph glyph;
        if (std::optional<std::string> glyphError = face->extract(request, tolerance, glyph)) {
            return {std::nullopt, codeText(request.sourceCode) + ": " + *glyphError};
        }
        set.glyphs.push_back(std::move(glyph));
    }
    if (!suite::isValid(set)) return {std::nullopt, "the glyphs do not fit the glyph file format"};
    return {std::move(set), {}};
}

}  // namespace glyph_maker

#pragma once

#include "glyph_set.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace glyph_maker {

// Take the outline of sourceCode and store it under code.
struct CodeRequest {
    uint32_t sourceCode;
    uint32_t code;
};

struct Extraction {
    std::optional<suite::GlyphSet> set;
    std::string error;  // why set is empty
};

// Font units at 1000 units per em; a font of another em scales it.
constexpr double kDefaultTolerance = 0.5;

// One face of a font file or collection, opened with FreeType, whose glyphs
// become glyph records in font units. Quadratic outlines are taken as they
// are; each cubic curve becomes a quadratic spline within `tolerance` (per
// 1000 units of em) of it, see cubic_to_quadratic.h.
class FontFace {
public:
    // nullopt, with the reason in error, when the file holds no such face
    // or the face has no outlines.
    static std::optional<FontFace> open(const std::filesystem::path& fontFile, long faceIndex, std::string& error);

    uint16_t unitsPerEm() const { return static_cast<uint16_t>(face_->units_per_EM); }
    int16_t ascender() const { return face_->ascender; }
    int16_t descender() const { return face_->descender; }
    // Every code of the face's character map, ascending.
    std::vector<uint32_t> mappedCodes() const;
    // The glyph of request.sourceCode under request.code, or why there is none.
    std::optional<std::string> extract(const CodeRequest& request, double tolerance, suite::Glyph& glyph) const;

private:
    using LibraryPtr = std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>;
    using FacePtr = std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)>;
    FontFace(LibraryPtr library, FacePtr face) : library_(std::move(library)), face_(std::move(face)) {}

    LibraryPtr library_;  // outlives the face
    FacePtr face_;
};

// The glyphs of the first face of fontFile, in the order requested; the
// first glyph that cannot be made fails the whole extraction.
Extraction extractGlyphs(const std::filesystem::path& fontFile, const std::vector<CodeRequest>& requests,
                         suite::GlyphFileFormat format, double tolerance = kDefaultTolerance);

}  // namespace glyph_maker

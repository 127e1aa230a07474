#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "font_face.h"
#include "glyph_set.h"

namespace glyph_maker {

// Take the outline of sourceCode and store it under code.
struct CodeRequest {
    uint32_t sourceCode;
    uint32_t code;
};

// A glyph the font maps but that cannot be taken, and why.
struct SkippedGlyph {
    uint32_t sourceCode;
    std::string reason;
};

struct Extraction {
    std::optional<suite::GlyphSet> set;
    std::string error;                  // why set is empty
    std::vector<uint32_t> unmapped;     // source codes the font has no glyph for, left out
    std::vector<SkippedGlyph> skipped;  // glyphs that cannot be taken, left out
};

// Font units at 1000 units per em; a font of another em scales it.
constexpr double kDefaultTolerance = 0.5;

// Outlines in font units of face `faceIndex` of fontFile (a member of a
// collection). Quadratic outlines are taken as they are; each cubic curve
// becomes a quadratic spline within `tolerance` (per 1000 units of em) of
// it, see cubic_to_quadratic.h. Codes the font has no glyph for, and glyphs
// that cannot be taken, are left out; it fails when none is left, or when a
// code does not fit the format.
Extraction extractGlyphs(const std::filesystem::path& fontFile, const std::vector<CodeRequest>& requests,
                         suite::GlyphFileFormat format, double tolerance = kDefaultTolerance, long faceIndex = 0,
                         const Variation& variation = {});

// The codes of `requests` that a file of `format` can hold and that face
// `faceIndex` of fontFile maps, in the order asked; the others in unmapped.
// Fails like extractGlyphs when the font cannot be opened or has no outlines.
Extraction availableCodes(const std::filesystem::path& fontFile, const std::vector<CodeRequest>& requests,
                          suite::GlyphFileFormat format, long faceIndex, const Variation& variation,
                          std::vector<uint32_t>& codes);

// The glyph an opened face maps `code` to, the same way, stored under
// `code`; why there is none when it cannot be made.
std::optional<std::string> extractGlyph(const FontFace& font, uint32_t code, double tolerance, suite::Glyph& glyph);
// The same of the glyph at glyphIndex, which no code need map.
std::optional<std::string> extractGlyphAt(const FontFace& font, uint32_t glyphIndex, uint32_t code, double tolerance,
                                          suite::Glyph& glyph);

}  // namespace glyph_maker

#pragma once

#include "glyph_set.h"

#include <cstdint>
#include <filesystem>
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

// Outlines in font units of the first face of fontFile. Quadratic outlines
// are taken as they are; each cubic curve becomes a quadratic spline within
// `tolerance` (per 1000 units of em) of it, see cubic_to_quadratic.h.
Extraction extractGlyphs(const std::filesystem::path& fontFile, const std::vector<CodeRequest>& requests,
                         suite::GlyphFileFormat format, double tolerance = kDefaultTolerance);

}  // namespace glyph_maker

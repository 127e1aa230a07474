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

// Outlines in font units of the first face of fontFile; cubic curves are
// approximated by one quadratic each.
Extraction extractGlyphs(const std::filesystem::path& fontFile, const std::vector<CodeRequest>& requests,
                         suite::FileKind kind);

}  // namespace glyph_maker

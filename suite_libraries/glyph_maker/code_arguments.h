#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "glyph_set.h"
#include "outline_extractor.h"

namespace glyph_maker {

// Which codes to take: every code the font maps, or the requests in the
// order given.
struct CodeSelection {
    bool all = false;
    std::vector<CodeRequest> requests;
};

struct ParsedCodes {
    std::optional<CodeSelection> selection;
    std::string error;  // why selection is empty: the argument and what is wrong with it
};

// Each argument is a comma-separated list of items, codes in hexadecimal:
// "4E2D" or "U+4E2D" takes U+4E2D as it is; "4E00-4FFF" every code from the
// first to the last; "4E2D=20000" stores the outline of U+4E2D under
// U+20000. The single argument "all" (in any case) selects every code the
// font maps.
ParsedCodes parseCodeArguments(const std::vector<std::string>& arguments);

// A positive, finite decimal number, the value of --tolerance.
std::optional<double> parseTolerance(const std::string& text);

// A member of a font collection: a decimal number from 0 to 65535, the
// value of --index.
std::optional<long> parseFaceIndex(const std::string& text);

// The file format named by the extension (vec, vecx, bec, becx, vlb, blb),
// compared without regard to case.
std::optional<suite::GlyphFileFormat> formatOfExtension(const std::filesystem::path& path);

}  // namespace glyph_maker

#pragma once

#include "glyph_set.h"
#include "outline_extractor.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace glyph_maker {

// A hexadecimal code, "4E2D" or "U+4E2D", at most U+10FFFF.
std::optional<uint32_t> parseCode(std::string text);

// "4E2D" or "U+4E2D" takes U+4E2D as it is; "4E2D=20000" stores the
// outline of U+4E2D under U+20000. Codes are hexadecimal.
std::optional<CodeRequest> parseCodeArgument(const std::string& text);

// A positive, finite decimal number, the value of --tolerance.
std::optional<double> parseTolerance(const std::string& text);

// The file format named by the extension (vec, vecx, bec, becx, vlb, blb),
// compared without regard to case.
std::optional<suite::GlyphFileFormat> formatOfExtension(const std::filesystem::path& path);

}  // namespace glyph_maker

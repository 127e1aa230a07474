#pragma once

#include <filesystem>
#include <string>

#include "font_writer.h"

namespace glyph_forge {

// Section "NAME", keys "ChnName", "EngName" and "PsName" of a profile file;
// absent keys read as empty.
suite::FontNames readIniNames(const std::filesystem::path& ini);

// UTF-16 to the ANSI code page; empty when it cannot be converted.
std::string toAnsi(const std::u16string& text);

}  // namespace glyph_forge

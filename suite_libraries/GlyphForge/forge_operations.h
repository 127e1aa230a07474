#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "font_writer.h"
#include "glyph_set.h"

// The work behind the GlyphForge exports, free of any platform call.
// Every operation returns false and leaves its output unwritten on failure.
namespace glyph_forge {

namespace fs = std::filesystem;

enum class CodeWidth { Narrow, Wide };  // VEC/BEC, or VECX/BECX

// A glyph file of the given width becomes a library of its family (VLB or BLB).
bool convertGlyphFile(const fs::path& glyphFile, const fs::path& library, CodeWidth width);

// Glyph i of the library gets firstCode + i.
bool renumberLibrary(const fs::path& library, int32_t firstCode);

// The target library keeps its format and em and gains the other's glyphs,
// scaled to its em, after its own.
bool mergeLibraries(const fs::path& target, const fs::path& other);

// A font from a library of the given format. A companion (an sfnt font or
// any glyph or library file) contributes its vertical metrics.
bool buildFont(const fs::path& library, suite::GlyphFileFormat format, const fs::path& font,
               const suite::FontNames& names, const std::optional<fs::path>& companion);

std::optional<std::u16string> chineseFamilyName(const fs::path& font);

// The same operations on the files' bytes, for a caller that holds its files
// in memory: nullopt where the operation above fails.
using Bytes = std::vector<uint8_t>;
std::optional<Bytes> convertGlyphBytes(const Bytes& glyphFile, CodeWidth width);
// The library renumbered, and the codes its glyphs had before.
struct Renumbered {
    Bytes library;
    std::vector<uint32_t> oldCodes;
};
std::optional<Renumbered> renumberLibraryBytes(const Bytes& library, int32_t firstCode);
std::optional<Bytes> mergeLibraryBytes(const Bytes& target, const Bytes& other);
std::optional<Bytes> buildFontBytes(const Bytes& library, suite::GlyphFileFormat format, const suite::FontNames& names,
                                    const std::optional<Bytes>& companion);
std::optional<std::u16string> chineseFamilyName(const Bytes& font);

}  // namespace glyph_forge

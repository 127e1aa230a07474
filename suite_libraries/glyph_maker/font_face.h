#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "font_variation.h"
#include "glyph_set.h"

namespace glyph_maker {

// One face of a font file, or one member of a collection, opened by its own
// FreeType library.
class FontFace {
public:
    // A variable font is set to the variation (the default instance when
    // it is empty).
    FontFace(const std::filesystem::path& file, long index, const Variation& variation = {});
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Null when the face did not open; error() says why, naming the file.
    FT_Face face() const { return face_; }
    FT_Library library() const { return library_; }
    const std::string& error() const { return error_; }

private:
    std::vector<uint8_t> bytes_;  // the file, which the face reads until it is done
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    std::string error_;
};

struct MappedCodes {
    std::optional<std::vector<uint32_t>> codes;  // ascending
    size_t beyondFormat = 0;                     // mapped codes above what the format holds, left out
    std::string error;                           // why codes is empty
};

// Every code that the Unicode character map of member `index` of `file`
// gives a glyph and that a file of `format` can hold.
MappedCodes mappedCodes(const std::filesystem::path& file, long index, suite::GlyphFileFormat format);

}  // namespace glyph_maker

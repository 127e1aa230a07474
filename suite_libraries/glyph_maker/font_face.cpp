/*
 * Opens one face of a font from memory and lists the codes of its character map. The constructor
 * reads the file, probes it for its number of faces, opens the wanted one and then applies the
 * variation. The first step that fails leaves face_ null and its reason in error_, so callers test
 * face() before using it. mappedCodes opens a font of its own for the length of one call.
 */
#include "font_face.h"

#include <algorithm>

#include "console_text.h"
#include "file_bytes.h"

namespace glyph_maker {

namespace {

std::string memberCount(long count) { return std::to_string(count) + (count == 1 ? " member" : " members"); }

}  // namespace

FontFace::FontFace(const std::filesystem::path& file, long index, const Variation& variation) {
    if (FT_Init_FreeType(&library_) != 0) {
        // Null tells the destructor that there is no library to release.
        library_ = nullptr;
        error_ = "FreeType cannot start";
        return;
    }
    const std::string name = suite::consoleText(file);
    // A FIFO or device would block the read or never end it.
    std::error_code status;
    // A missing file passes this test and is reported by the read below.
    if (std::filesystem::exists(file, status) && !std::filesystem::is_regular_file(file, status)) {
        error_ = name + " is no regular file";
        return;
    }
    // Read through a wide path on Windows: FreeType opens only narrow ones.
    std::optional<std::vector<uint8_t>> bytes = suite::readFileBytes(file);
    if (!bytes) {
        error_ = "cannot open font " + name;
        return;
    }
    bytes_ = std::move(*bytes);
    const FT_Long size = static_cast<FT_Long>(bytes_.size());
    // Index -1 opens no face but tells how many the file holds.
    FT_Face probe = nullptr;
    if (FT_New_Memory_Face(library_, bytes_.data(), size, -1, &probe) != 0) {
        error_ = "cannot open font " + name;
        return;
    }
    const long count = probe->num_faces;
    FT_Done_Face(probe);
    // Members count from 0, so a file with 3 members takes 0 to 2.
    if (index >= count) {
        error_ = name + " has " + memberCount(count) + " (--index 0 to " + std::to_string(count - 1) + "), no member " +
                 std::to_string(index);
        return;
    }
    if (FT_New_Memory_Face(library_, bytes_.data(), size, index, &face_) != 0) {
        face_ = nullptr;
        error_ = "cannot open member " + std::to_string(index) + " of font " + name;
        return;
    }
    if (std::optional<std::string> fault = applyVariation(library_, face_, variation)) {
        FT_Done_Face(face_);
        face_ = nullptr;
        error_ = name + " " + *fault;
    }
}

FontFace::~FontFace() {
    // The face goes first, because it belongs to the library.
    if (face_ != nullptr) FT_Done_Face(face_);
    if (library_ != nullptr) FT_Done_FreeType(library_);
}

MappedCodes mappedCodes(const std::filesystem::path& file, long index, suite::GlyphFileFormat format) {
    const FontFace font(file, index);
    if (font.face() == nullptr) return {std::nullopt, 0, font.error()};
    if (font.face()->charmap == nullptr)
        return {std::nullopt, 0, suite::consoleText(file) + " has no Unicode character map"};
    MappedCodes mapped{std::vector<uint32_t>{}, 0, {}};
    FT_UInt glyph = 0;
    // FreeType marks the end of the map by glyph 0, not by a special code.
    for (FT_ULong code = FT_Get_First_Char(font.face(), &glyph); glyph != 0;
         code = FT_Get_Next_Char(font.face(), code, &glyph)) {
        if (code > suite::kMaxCode) continue;
        if (suite::isValidCode(static_cast<uint32_t>(code), format)) {
            mapped.codes->push_back(static_cast<uint32_t>(code));
        } else if (code > 0xFFFF) {
            ++mapped.beyondFormat;  // surrogates, no characters, go unmentioned
        }
    }
    std::sort(mapped.codes->begin(), mapped.codes->end());
    // unique removes only equal neighbours, so the sort must come first.
    mapped.codes->erase(std::unique(mapped.codes->begin(), mapped.codes->end()), mapped.codes->end());
    return mapped;
}

}  // namespace glyph_maker

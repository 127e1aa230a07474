// The exports of GlyphForge.dll: cdecl, 0 for failure, 1 for success.

#include <cstring>

#include "ansi_path.h"
#include "forge_operations.h"
#include "forge_platform.h"

namespace {

using glyph_forge::CodeWidth;
using suite::GlyphFileFormat;
using suite::pathFromAnsi;

// Exceptions must not cross the C boundary, so each export catches all.
template <typename Operation>
int guarded(Operation operation) {
    try {
        // The bool of an operation becomes the 1 or 0 that C callers expect; a thrown exception
        // gives the same 0 as an ordinary failure.
        return operation() ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

bool buildFromIni(const char* library, GlyphFileFormat format, const char* font, const char* ini,
                  const std::optional<std::filesystem::path>& companion) {
    // The names are read from the profile before buildFont opens the library. An absent key gives
    // an empty name, which the name table refuses, so the build then fails.
    return glyph_forge::buildFont(pathFromAnsi(library), format, pathFromAnsi(font),
                                  glyph_forge::readIniNames(pathFromAnsi(ini)), companion);
}

}  // namespace

extern "C" {

int SingleVECToVLB(const char* glyphFile, const char* library) {
    return guarded([&] {
        // Path conversion happens inside the lambda, so an exception from it is caught by guarded
        // too.
        return glyph_forge::convertGlyphFile(pathFromAnsi(glyphFile), pathFromAnsi(library), CodeWidth::Narrow);
    });
}

int SingleVECXToVLB(const char* glyphFile, const char* library) {
    return guarded(
        [&] { return glyph_forge::convertGlyphFile(pathFromAnsi(glyphFile), pathFromAnsi(library), CodeWidth::Wide); });
}

int ModifyVLBCode(const char* library, int firstCode) {
    // The library is both input and output and is overwritten in place, but only after renumbering
    // has succeeded.
    return guarded([&] { return glyph_forge::renumberLibrary(pathFromAnsi(library), firstCode); });
}

int ConvertVLBToOTF(const char* library, const char* font, const char* ini) {
    // The format is fixed by the export: a BLB library passed here fails in buildFontBytes, as a
    // VLB one does in ConvertBLBToTTF.
    return guarded([&] { return buildFromIni(library, GlyphFileFormat::Vlb, font, ini, std::nullopt); });
}

int ConvertBLBToTTF(const char* library, const char* font, const char* ini) {
    return guarded([&] { return buildFromIni(library, GlyphFileFormat::Blb, font, ini, std::nullopt); });
}

int CreateYSttf(const char* companion, const char* library, const char* font, const char* ini) {
    return guarded([&] {
        const std::filesystem::path companionPath = pathFromAnsi(companion);
        // An empty companion path is a failure here; without this test the call would go on with a
        // path that names no file.
        return !companionPath.empty() && buildFromIni(library, GlyphFileFormat::Blb, font, ini, companionPath);
    });
}

int MergeVLBFile(const char* target, const char* other) {
    // The result replaces the first file; the second is only read.
    return guarded([&] { return glyph_forge::mergeLibraries(pathFromAnsi(target), pathFromAnsi(other)); });
}

int GetOTFChineseName(const char* font, char* buffer, int size) {
    return guarded([&] {
        if (buffer == nullptr || size <= 0) return false;
        const std::optional<std::u16string> name = glyph_forge::chineseFamilyName(pathFromAnsi(font));
        const std::string narrow = name ? glyph_forge::toAnsi(*name) : std::string();
        // The buffer must also hold the terminator, so a name of 4 bytes needs a size of at least
        // 5. A longer name is refused whole, never cut, and the buffer stays untouched.
        if (narrow.empty() || narrow.size() >= static_cast<size_t>(size)) return false;
        // The extra byte copies the terminating null.
        std::memcpy(buffer, narrow.c_str(), narrow.size() + 1);
        return true;
    });
}

}  // extern "C"

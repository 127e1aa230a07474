/*
 * Converts, renumbers and merges glyph libraries and builds fonts from them. The work is done by
 * functions from bytes to bytes: they parse into a GlyphSet, change it, and serialize it or hand
 * it to the font writer. The path versions wrap these through onFiles, which reads all inputs,
 * runs the operation and writes only a result. Failure travels as nullopt through the byte
 * functions and becomes false in the file operations.
 */
#include "forge_operations.h"

#include "file_bytes.h"
#include "glyph_file.h"
#include "sfnt_reader.h"

namespace glyph_forge {

using suite::GlyphFileFormat;
using suite::GlyphSet;

namespace {

std::optional<GlyphSet> readLibrary(const Bytes& bytes) {
    std::optional<GlyphSet> set = suite::parseGlyphFile(bytes);
    // A plain glyph file parses as well, so the format is tested separately; renumbering, merging
    // and font building accept libraries only.
    if (!set || !suite::isLibrary(set->format)) return std::nullopt;
    return set;
}

// As writeGlyphFile: no malformed file is written.
std::optional<Bytes> serialized(const GlyphSet& set) {
    if (!suite::isValid(set)) return std::nullopt;
    return suite::serializeGlyphFile(set);
}

// The advance has its own scaling function, while every contour point goes through scaleToEm. The
// glyph's code is left alone.
void scaleGlyph(suite::Glyph& glyph, uint16_t fromEm, uint16_t toEm) {
    glyph.advance = suite::scaleAdvanceToEm(glyph.advance, fromEm, toEm);
    for (suite::Contour& contour : glyph.contours) {
        for (suite::Point& p : contour) {
            p.x = suite::scaleToEm(p.x, fromEm, toEm);
            p.y = suite::scaleToEm(p.y, fromEm, toEm);
        }
    }
}

std::optional<suite::VerticalMetrics> companionMetrics(const Bytes& companion, uint16_t toEm) {
    // The companion is tried as a glyph or library file first and as an sfnt font only when that
    // parse fails. Either way its metrics are brought from its own em to toEm.
    if (std::optional<GlyphSet> set = suite::parseGlyphFile(companion)) {
        return suite::scaleMetrics(suite::metricsOf(*set), set->unitsPerEm, toEm);
    }
    const std::optional<suite::SfntFace> face = suite::SfntFace::parse(companion);
    uint16_t em = 0;
    // verticalMetrics fills em as a side effect, so em is used only after the metrics are known to
    // be present.
    const std::optional<suite::VerticalMetrics> metrics = face ? face->verticalMetrics(em) : std::nullopt;
    if (!metrics) return std::nullopt;
    return suite::scaleMetrics(*metrics, em, toEm);
}

// The file operation over bytes: the inputs read, the output written only
// when the operation gives one.
template <typename Operation>
bool onFiles(std::initializer_list<const fs::path*> inputs, const fs::path& output, Operation operation) {
    // All inputs are held in memory before anything is written, which lets the output be the same
    // path as an input, as in renumberLibrary and mergeLibraries. The bytes keep the order of the
    // inputs, so in[0] is the first path listed.
    std::vector<Bytes> read;
    for (const fs::path* input : inputs) {
        std::optional<Bytes> bytes = suite::readFileBytes(*input);
        if (!bytes) return false;
        read.push_back(std::move(*bytes));
    }
    const std::optional<Bytes> written = operation(read);
    return written && suite::writeFileBytes(output, *written);
}

}  // namespace

std::optional<Bytes> convertGlyphBytes(const Bytes& glyphFile, CodeWidth width) {
    std::optional<GlyphSet> set = suite::parseGlyphFile(glyphFile);
    if (!set || suite::isLibrary(set->format)) return std::nullopt;
    // The width the caller asked for must agree with the file's format; a narrow file passed as
    // Wide fails instead of being converted anyway.
    if (suite::hasWideCodes(set->format) != (width == CodeWidth::Wide)) return std::nullopt;
    // Only the format tag changes here; glyphs, em and metrics pass into the library as parsed.
    set->format = suite::libraryFormatFor(set->format);
    return serialized(*set);
}

std::optional<Renumbered> renumberLibraryBytes(const Bytes& library, int32_t firstCode) {
    std::optional<GlyphSet> set = readLibrary(library);
    // A negative first code is refused before the cast below, which would turn it into a huge
    // unsigned code.
    if (!set || firstCode < 0) return std::nullopt;
    Renumbered renumbered;
    uint32_t code = static_cast<uint32_t>(firstCode);
    for (suite::Glyph& glyph : set->glyphs) {
        // Old codes are stored in glyph order, so oldCodes[i] belongs to the glyph that now has
        // firstCode + i. With firstCode 100, three glyphs get 100, 101 and 102.
        renumbered.oldCodes.push_back(glyph.code);
        glyph.code = code++;
    }
    // Validity is checked after the new codes are in place, so a set they make invalid gives no
    // result.
    std::optional<Bytes> bytes = serialized(*set);
    if (!bytes) return std::nullopt;
    renumbered.library = std::move(*bytes);
    return renumbered;
}

std::optional<Bytes> mergeLibraryBytes(const Bytes& target, const Bytes& other) {
    std::optional<GlyphSet> merged = readLibrary(target);
    std::optional<GlyphSet> added = readLibrary(other);
    if (!merged || !added) return std::nullopt;
    for (suite::Glyph& glyph : added->glyphs) {
        // The glyph is scaled before it joins the target, because the merged set has a single em.
        // Its code is kept; where a code occurs twice, the font writer maps it to the earlier
        // glyph, here the target's.
        scaleGlyph(glyph, added->unitsPerEm, merged->unitsPerEm);
        merged->glyphs.push_back(std::move(glyph));
    }
    return serialized(*merged);
}

std::optional<Bytes> buildFontBytes(const Bytes& library, GlyphFileFormat format, const suite::FontNames& names,
                                    const std::optional<Bytes>& companion) {
    const std::optional<GlyphSet> set = readLibrary(library);
    if (!set || set->format != format) return std::nullopt;
    std::optional<suite::VerticalMetrics> metrics = suite::metricsOf(*set);
    // A companion replaces the library's own metrics outright. If none can be read from it, the
    // build fails and does not fall back to the library's.
    if (companion) metrics = companionMetrics(*companion, set->unitsPerEm);
    if (!metrics) return std::nullopt;
    return suite::buildFont(*set, names, *metrics);
}

std::optional<std::u16string> chineseFamilyName(const Bytes& font) {
    const std::optional<suite::SfntFace> face = suite::SfntFace::parse(font);
    return face ? face->chineseFamilyName() : std::nullopt;
}

bool convertGlyphFile(const fs::path& glyphFile, const fs::path& library, CodeWidth width) {
    return onFiles({&glyphFile}, library,
                   [&](const std::vector<Bytes>& in) { return convertGlyphBytes(in[0], width); });
}

bool renumberLibrary(const fs::path& library, int32_t firstCode) {
    return onFiles({&library}, library, [&](const std::vector<Bytes>& in) -> std::optional<Bytes> {
        std::optional<Renumbered> renumbered = renumberLibraryBytes(in[0], firstCode);
        if (!renumbered) return std::nullopt;
        // The explicit move avoids a copy, since a member reached through the optional is not
        // moved implicitly on return.
        return std::move(renumbered->library);
    });
}

bool mergeLibraries(const fs::path& target, const fs::path& other) {
    return onFiles({&target, &other}, target,
                   [](const std::vector<Bytes>& in) { return mergeLibraryBytes(in[0], in[1]); });
}

bool buildFont(const fs::path& library, GlyphFileFormat format, const fs::path& font, const suite::FontNames& names,
               const std::optional<fs::path>& companion) {
    if (!companion) {
        return onFiles({&library}, font, [&](const std::vector<Bytes>& in) {
            return buildFontBytes(in[0], format, names, std::nullopt);
        });
    }
    // The library must stay first and the companion second, as the lambda picks them by index.
    return onFiles({&library, &*companion}, font,
                   [&](const std::vector<Bytes>& in) { return buildFontBytes(in[0], format, names, in[1]); });
}

std::optional<std::u16string> chineseFamilyName(const fs::path& font) {
    const std::optional<Bytes> bytes = suite::readFileBytes(font);
    return bytes ? chineseFamilyName(*bytes) : std::nullopt;
}

}  // namespace glyph_forge

#include "forge_operations.h"

#include "file_bytes.h"
#include "glyph_file.h"
#include "sfnt_reader.h"

namespace glyph_forge {

using suite::GlyphFileFormat;
using suite::GlyphSet;

namespace {

std::optional<GlyphSet> readSet(const fs::path& path) {
    suite::ReadResult result = suite::readGlyphFile(path);
    if (result.status != suite::ReadStatus::Ok) return std::nullopt;
    return std::move(result.set);
}

std::optional<GlyphSet> readLibrary(const fs::path& path) {
    std::optional<GlyphSet> set = readSet(path);
    if (!set || !suite::isLibrary(set->format)) return std::nullopt;
    return set;
}

void scaleGlyph(suite::Glyph& glyph, uint16_t fromEm, uint16_t toEm) {
    glyph.advance = suite::scaleAdvanceToEm(glyph.advance, fromEm, toEm);
    for (suite::Contour& contour : glyph.contours) {
        for (suite::Point& p : contour) {
            p.x = suite::scaleToEm(p.x, fromEm, toEm);
            p.y = suite::scaleToEm(p.y, fromEm, toEm);
        }
    }
}

std::optional<suite::VerticalMetrics> companionMetrics(const fs::path& companion, uint16_t toEm) {
    if (std::optional<GlyphSet> set = readSet(companion)) {
        return suite::scaleMetrics(suite::metricsOf(*set), set->unitsPerEm, toEm);
    }
    const std::optional<std::vector<uint8_t>> bytes = suite::readFileBytes(companion);
    if (!bytes) return std::nullopt;
    const std::optional<suite::SfntFace> face = suite::SfntFace::parse(*bytes);
    uint16_t em = 0;
    const std::optional<suite::VerticalMetrics> metrics = face ? face->verticalMetrics(em) : std::nullopt;
    if (!metrics) return std::nullopt;
    return suite::scaleMetrics(*metrics, em, toEm);
}

}  // namespace

bool convertGlyphFile(const fs::path& glyphFile, const fs::path& library, CodeWidth width) {
    std::optional<GlyphSet> set = readSet(glyphFile);
    if (!set || suite::isLibrary(set->format)) return false;
    if (suite::hasWideCodes(set->format) != (width == CodeWidth::Wide)) return false;
    set->format = suite::libraryFormatFor(set->format);
    return suite::writeGlyphFile(library, *set);
}

bool renumberLibrary(const fs::path& library, int32_t firstCode) {
    std::optional<GlyphSet> set = readLibrary(library);
    if (!set || firstCode < 0) return false;
    uint32_t code = static_cast<uint32_t>(firstCode);
    for (suite::Glyph& glyph : set->glyphs) glyph.code = code++;
    return suite::writeGlyphFile(library, *set);
}

bool mergeLibraries(const fs::path& target, const fs::path& other) {
    std::optional<GlyphSet> merged = readLibrary(target);
    std::optional<GlyphSet> added = readLibrary(other);
    if (!merged || !added) return false;
    for (suite::Glyph& glyph : added->glyphs) {
        scaleGlyph(glyph, added->unitsPerEm, merged->unitsPerEm);
        merged->glyphs.push_back(std::move(glyph));
    }
    return suite::writeGlyphFile(target, *merged);
}

bool buildFont(const fs::path& library, GlyphFileFormat format, const fs::path& font, const suite::FontNames& names,
               const std::optional<fs::path>& companion) {
    const std::optional<GlyphSet> set = readLibrary(library);
    if (!set || set->format != format) return false;
    std::optional<suite::VerticalMetrics> metrics = suite::metricsOf(*set);
    if (companion) metrics = companionMetrics(*companion, set->unitsPerEm);
    if (!metrics) return false;
    const std::optional<std::vector<uint8_t>> bytes = suite::buildFont(*set, names, *metrics);
    return bytes && suite::writeFileBytes(font, *bytes);
}

std::optional<std::u16string> chineseFamilyName(const fs::path& font) {
    const std::optional<std::vector<uint8_t>> bytes = suite::readFileBytes(font);
    if (!bytes) return std::nullopt;
    const std::optional<suite::SfntFace> face = suite::SfntFace::parse(*bytes);
    return face ? face->chineseFamilyName() : std::nullopt;
}

}  // namespace glyph_forge

/*
 * Translates between a GlyphSet and its big-endian file form: magic, version, em metrics, glyph
 * count, then each glyph with its contours and points. Parsing works inwards from set to glyph to
 * contour on one ByteReader whose failure sticks, and the set is handed out only once the end of
 * the input and isValid have been checked. Serializing writes the same fields in the same order,
 * so a change to one side needs its match in the other. The path-based functions add disk access
 * around these two.
 */
#include "glyph_file.h"

#include <array>
#include <string_view>
#include <system_error>

#include "byte_io.h"
#include "file_bytes.h"

namespace suite {

namespace {

struct FormatMagic {
    GlyphFileFormat format;
    std::string_view magic;
};

// Searched in both directions, by readFormat and magicOf. A format without an entry here could not
// be read, and magicOf would give an empty view for it. The short names need their trailing space,
// as four bytes are compared.
constexpr std::array<FormatMagic, 6> kMagics{{
    {GlyphFileFormat::Vec, "VEC "},
    {GlyphFileFormat::Vecx, "VECX"},
    {GlyphFileFormat::Bec, "BEC "},
    {GlyphFileFormat::Becx, "BECX"},
    {GlyphFileFormat::Vlb, "VLB "},
    {GlyphFileFormat::Blb, "BLB "},
}};

std::optional<GlyphFileFormat> readFormat(ByteReader& in) {
    std::string magic;
    // Input shorter than four bytes yields zeros here, which match no entry.
    for (int i = 0; i < 4; ++i) magic += static_cast<char>(in.u8());
    for (const FormatMagic& entry : kMagics) {
        if (entry.magic == magic) return entry.format;
    }
    return std::nullopt;
}

std::string_view magicOf(GlyphFileFormat format) {
    for (const FormatMagic& entry : kMagics) {
        if (entry.format == format) return entry.magic;
    }
    return {};
}

// Counts are checked against the bytes left, so a forged count cannot make
// us allocate more than the file could describe.
bool readContour(ByteReader& in, Contour& contour) {
    const uint16_t count = in.u16();
    // Two bytes each for x and y and one for the flag; with 23 bytes left, at most 4 points are
    // accepted.
    constexpr size_t kPointBytes = 5;
    if (count > in.remaining() / kPointBytes) return false;
    contour.resize(count);
    for (Point& p : contour) {
        p.x = in.i16();
        p.y = in.i16();
        const uint8_t flags = in.u8();
        // Only 0 and 1 are accepted, the two values serializeGlyphFile writes, so reading and
        // writing again gives the same byte.
        if (flags > 1) return false;
        p.onCurve = flags == 1;
    }
    return !in.failed();
}

bool readGlyph(ByteReader& in, GlyphFileFormat format, Glyph& glyph) {
    glyph.code = hasWideCodes(format) ? in.u32() : in.u16();
    glyph.advance = in.u16();
    const uint16_t contours = in.u16();
    // Even an empty contour takes its 2-byte count.
    constexpr size_t kMinContourBytes = 2;
    if (contours > in.remaining() / kMinContourBytes) return false;
    glyph.contours.resize(contours);
    for (Contour& contour : glyph.contours) {
        if (!readContour(in, contour)) return false;
    }
    return !in.failed();
}

}  // namespace

std::optional<GlyphSet> parseGlyphFile(const std::vector<uint8_t>& bytes) {
    ByteReader in(bytes);
    const std::optional<GlyphFileFormat> format = readFormat(in);
    if (!format || in.u16() != kGlyphFileVersion) return std::nullopt;
    GlyphSet set;
    set.format = *format;
    set.unitsPerEm = in.u16();
    set.ascender = in.i16();
    set.descender = in.i16();
    const uint32_t count = in.u32();
    // Code, advance and contour count of a narrow-code glyph. Wide codes need 8 bytes, so for them
    // this is a looser bound, and readGlyph catches the truncation.
    constexpr size_t kMinGlyphBytes = 6;
    if (in.failed() || count > in.remaining() / kMinGlyphBytes) return std::nullopt;
    set.glyphs.resize(count);
    for (Glyph& glyph : set.glyphs) {
        if (!readGlyph(in, set.format, glyph)) return std::nullopt;
    }
    if (!in.atEnd() || !isValid(set)) return std::nullopt;
    return set;
}

std::vector<uint8_t> serializeGlyphFile(const GlyphSet& set) {
    ByteWriter out;
    // Only a capacity, so it may exceed the output but should not fall below it. The 8 per glyph
    // fits wide codes and is 2 too many for narrow ones; a triangle adds 8 + 2 + 15 = 25.
    size_t size = 18;
    for (const Glyph& glyph : set.glyphs) {
        size += 8;
        for (const Contour& contour : glyph.contours) size += 2 + 5 * contour.size();
    }
    out.reserve(size);  // one allocation for files of megabytes
    out.tag(magicOf(set.format));
    out.u16(kGlyphFileVersion);
    out.u16(set.unitsPerEm);
    out.i16(set.ascender);
    out.i16(set.descender);
    out.u32(static_cast<uint32_t>(set.glyphs.size()));
    for (const Glyph& glyph : set.glyphs) {
        if (hasWideCodes(set.format)) {
            out.u32(glyph.code);
        } else {
            // Loses nothing for a valid set, because isValidCode limits narrow formats to 0xFFFF.
            out.u16(static_cast<uint16_t>(glyph.code));
        }
        out.u16(glyph.advance);
        out.u16(static_cast<uint16_t>(glyph.contours.size()));
        for (const Contour& contour : glyph.contours) {
            out.u16(static_cast<uint16_t>(contour.size()));
            for (const Point& p : contour) {
                out.i16(p.x);
                out.i16(p.y);
                out.u8(p.onCurve ? 1 : 0);
            }
        }
    }
    return out.take();
}

ReadResult readGlyphFile(const std::filesystem::path& path) {
    ReadResult result;
    std::error_code error;
    // Tested here as well because readFileBytes gives nullopt for both cases, which would hide a
    // missing file among the unreadable ones. A directory also counts as missing.
    if (!std::filesystem::is_regular_file(path, error)) {
        result.status = ReadStatus::Missing;
        return result;
    }
    const std::optional<std::vector<uint8_t>> bytes = readFileBytes(path);
    if (!bytes) {
        result.status = ReadStatus::Unreadable;
        return result;
    }
    std::optional<GlyphSet> set = parseGlyphFile(*bytes);
    if (!set) {
        result.status = ReadStatus::Malformed;
        return result;
    }
    result.status = ReadStatus::Ok;
    result.set = std::move(*set);
    return result;
}

bool writeGlyphFile(const std::filesystem::path& path, const GlyphSet& set) {
    // The check comes first, so an invalid set never opens the path and an existing file there is
    // not truncated.
    return isValid(set) && writeFileBytes(path, serializeGlyphFile(set));
}

}  // namespace suite

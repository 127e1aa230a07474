#include "glyph_set.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace suite {

bool isLibrary(GlyphFileFormat format) { return format == GlyphFileFormat::Vlb || format == GlyphFileFormat::Blb; }

bool hasWideCodes(GlyphFileFormat format) { return format != GlyphFileFormat::Vec && format != GlyphFileFormat::Bec; }

GlyphFileFormat libraryFormatFor(GlyphFileFormat format) {
    switch (format) {
    case GlyphFileFormat::Vec:
    case GlyphFileFormat::Vecx:
    case GlyphFileFormat::Vlb:
        return GlyphFileFormat::Vlb;
    case GlyphFileFormat::Bec:
    case GlyphFileFormat::Becx:
    case GlyphFileFormat::Blb:
        return GlyphFileFormat::Blb;
    }
    return GlyphFileFormat::Vlb;
}

int16_t scaleToEm(int value, uint16_t fromEm, uint16_t toEm) {
    const long result = std::lround(static_cast<double>(value) * toEm / fromEm);
    return static_cast<int16_t>(std::clamp(result, -32768L, 32767L));
}

namespace {

bool isValidCode(uint32_t code, GlyphFileFormat format) {
    const uint32_t limit = hasWideCodes(format) ? kMaxCode : 0xFFFF;
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code <= limit && !surrogate;
}

bool isValidGlyph(const Glyph& glyph, GlyphFileFormat format) {
    if (!isValidCode(glyph.code, format)) return false;
    size_t points = 0;
    for (const Contour& contour : glyph.contours) {
        if (contour.empty()) return false;
        for (const Point& p : contour) {
            if (std::abs(p.x) > kMaxCoordinate || std::abs(p.y) > kMaxCoordinate) return false;
        }
        points += contour.size();
    }
    return points <= kMaxPointsPerGlyph;
}

}  // namespace

bool isValid(const GlyphSet& set) {
    if (set.unitsPerEm < 16 || set.unitsPerEm > 16384) return false;
    if (set.ascender < set.descender) return false;
    if (set.glyphs.size() > kMaxGlyphs) return false;
    for (const Glyph& glyph : set.glyphs) {
        if (!isValidGlyph(glyph, set.format)) return false;
    }
    return true;
}

}  // namespace suite

/*
 * Defines which glyph data is acceptable and converts measures between em sizes, using functions
 * that keep no state. Validation descends from the set to its glyphs, their codes and points, with
 * the set's format deciding how large a code may be. The glyph file reader and writer both rely on
 * it.
 */
#include "glyph_set.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace suite {

bool operator==(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y && a.onCurve == b.onCurve; }

// Contours and points are compared in order, so the same shape begun at another point is unequal.
bool operator==(const Glyph& a, const Glyph& b) {
    return a.code == b.code && a.advance == b.advance && a.contours == b.contours;
}

bool isLibrary(GlyphFileFormat format) { return format == GlyphFileFormat::Vlb || format == GlyphFileFormat::Blb; }

// Stated by exclusion, so a newly added format counts as wide unless named here.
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

namespace {

long scaled(int value, uint16_t fromEm, uint16_t toEm) {
    // Halves round away from zero: 5 from em 1000 to 500 gives 3, and -5 gives -3. fromEm must not
    // be 0.
    return std::lround(static_cast<double>(value) * toEm / fromEm);
}

bool isValidGlyph(const Glyph& glyph, GlyphFileFormat format) {
    if (!isValidCode(glyph.code, format)) return false;
    size_t points = 0;
    for (const Contour& contour : glyph.contours) {
        // An empty contour has no last point, which simpleGlyph needs for its end index.
        if (contour.empty()) return false;
        for (const Point& p : contour) {
            if (std::abs(p.x) > kMaxCoordinate || std::abs(p.y) > kMaxCoordinate) return false;
        }
        points += contour.size();
    }
    return points <= kMaxPointsPerGlyph;
}

}  // namespace

bool isValidCode(uint32_t code, GlyphFileFormat format) {
    const uint32_t limit = hasWideCodes(format) ? kMaxCode : 0xFFFF;
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code <= limit && !surrogate;
}

int16_t scaleToEm(int value, uint16_t fromEm, uint16_t toEm) {
    return static_cast<int16_t>(std::clamp(scaled(value, fromEm, toEm), -32768L, 32767L));
}

uint16_t scaleAdvanceToEm(uint16_t advance, uint16_t fromEm, uint16_t toEm) {
    // Saturates instead of wrapping: 60000 from em 1000 to 2000 is 120000, stored as 65535.
    return static_cast<uint16_t>(std::clamp(scaled(advance, fromEm, toEm), 0L, 65535L));
}

bool isValid(const GlyphSet& set) {
    if (set.unitsPerEm < 16 || set.unitsPerEm > 16384) return false;
    if (set.ascender < set.descender) return false;
    if (set.glyphs.size() > kMaxGlyphs) return false;
    // Codes are not compared with one another, so duplicates pass, and so does a set without
    // glyphs.
    for (const Glyph& glyph : set.glyphs) {
        if (!isValidGlyph(glyph, set.format)) return false;
    }
    return true;
}

}  // namespace suite

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace suite {

// The six glyph file formats share one layout; the format decides the magic and
// whether codes are stored in 16 or 32 bits.
enum class GlyphFileFormat { Vec, Vecx, Bec, Becx, Vlb, Blb };

struct Point {
    int16_t x = 0;
    int16_t y = 0;
    bool onCurve = true;
};

using Contour = std::vector<Point>;

struct Glyph {
    uint32_t code = 0;
    uint16_t advance = 0;
    std::vector<Contour> contours;
};

// Field by field.
bool operator==(const Point& a, const Point& b);
bool operator==(const Glyph& a, const Glyph& b);

// Glyphs in file order; that order is the code set order of a library.
struct GlyphSet {
    GlyphFileFormat format = GlyphFileFormat::Vlb;
    uint16_t unitsPerEm = 1000;
    int16_t ascender = 880;
    int16_t descender = -120;
    std::vector<Glyph> glyphs;
};

// Coordinates stay within this range so that every delta between two
// points of a contour fits the 16 bits of a glyf coordinate.
constexpr int kMaxCoordinate = 16383;
constexpr uint32_t kMaxCode = 0x10FFFF;
constexpr size_t kMaxGlyphs = 65534;  // plus .notdef in a font
constexpr size_t kMaxPointsPerGlyph = 65535;

bool isLibrary(GlyphFileFormat format);
bool hasWideCodes(GlyphFileFormat format);
// VEC/VECX give VLB, BEC/BECX give BLB; libraries map to themselves.
GlyphFileFormat libraryFormatFor(GlyphFileFormat format);

// A length in units of fromEm, rounded to units of toEm and kept in 16 bits.
int16_t scaleToEm(int value, uint16_t fromEm, uint16_t toEm);
// The same for an advance width, kept in its 16 unsigned bits.
uint16_t scaleAdvanceToEm(uint16_t advance, uint16_t fromEm, uint16_t toEm);

// A Unicode scalar value that the format's codes hold: up to U+FFFF in
// VEC and BEC, up to U+10FFFF in the others; never a surrogate.
bool isValidCode(uint32_t code, GlyphFileFormat format);

// True when every value respects the limits of the format and of a font.
bool isValid(const GlyphSet& set);

}  // namespace suite

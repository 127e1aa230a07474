#include <algorithm>
#include <limits>

#include "byte_io.h"
#include "font_tables.h"

namespace suite {

namespace {

struct Box {
    int16_t xMin = std::numeric_limits<int16_t>::max();
    int16_t yMin = std::numeric_limits<int16_t>::max();
    int16_t xMax = std::numeric_limits<int16_t>::min();
    int16_t yMax = std::numeric_limits<int16_t>::min();

    void add(const Point& p) {
        xMin = std::min(xMin, p.x);
        yMin = std::min(yMin, p.y);
        xMax = std::max(xMax, p.x);
        yMax = std::max(yMax, p.y);
    }
};

Box boxOf(const Glyph& glyph) {
    Box box;
    for (const Contour& contour : glyph.contours) {
        for (const Point& p : contour) box.add(p);
    }
    return box;
}

// A simple glyph without instructions; every coordinate is a 16-bit delta,
// which the coordinate limit of the glyph format guarantees to fit.
std::vector<uint8_t> simpleGlyph(const Glyph& glyph, const Box& box) {
    ByteWriter out;
    out.i16(static_cast<int16_t>(glyph.contours.size()));
    out.i16(box.xMin);
    out.i16(box.yMin);
    out.i16(box.xMax);
    out.i16(box.yMax);
    int end = -1;
    for (const Contour& contour : glyph.contours) {
        end += static_cast<int>(contour.size());
        out.u16(static_cast<uint16_t>(end));
    }
    out.u16(0);
    for (const Contour& contour : glyph.contours) {
        for (const Point& p : contour) out.u8(p.onCurve ? 1 : 0);
    }
    Point previous;
    for (const Contour& contour : glyph.contours) {
        for (const Point& p : contour) {
            out.i16(static_cast<int16_t>(p.x - previous.x));
            previous.x = p.x;
        }
    }
    for (const Contour& contour : glyph.contours) {
        for (const Point& p : contour) {
            out.i16(static_cast<int16_t>(p.y - previous.y));
            previous.y = p.y;
        }
    }
    return out.take();
}

size_t pointCount(const Glyph& glyph) {
    size_t count = 0;
    for (const Contour& contour : glyph.contours) count += contour.size();
    return count;
}

bool hasOutline(const GlyphSet& set) {
    for (const Glyph& glyph : set.glyphs) {
        if (!glyph.contours.empty()) return true;
    }
    return false;
}

// The usual hollow box. A font whose glyphs are all blank would otherwise
// have an empty glyf table, which a printer driver that downloads TrueType
// fonts as Type 42 cannot take (Wine's faults on it).
Glyph notdefBox(uint16_t unitsPerEm) {
    const auto at = [unitsPerEm](int sixteenths) { return static_cast<int16_t>(unitsPerEm * sixteenths / 16); };
    const Contour outer{{at(1), 0, true}, {at(1), at(11), true}, {at(7), at(11), true}, {at(7), 0, true}};
    const Contour inner{{at(2), at(1), true}, {at(6), at(1), true}, {at(6), at(10), true}, {at(2), at(10), true}};
    return Glyph{0, static_cast<uint16_t>(unitsPerEm / 2), {outer, inner}};
}

}  // namespace

std::vector<FontTable> outlineTables(const GlyphSet& set, OutlineStats& stats) {
    std::vector<Glyph> glyphs;
    glyphs.reserve(set.glyphs.size() + 1);
    glyphs.push_back(hasOutline(set) ? Glyph{0, static_cast<uint16_t>(set.unitsPerEm / 2), {}}
                                     : notdefBox(set.unitsPerEm));
    glyphs.insert(glyphs.end(), set.glyphs.begin(), set.glyphs.end());

    ByteWriter glyf, loca, hmtx;
    Box fontBox;
    bool anyOutline = false;
    uint64_t advanceSum = 0;
    stats = OutlineStats{};
    stats.minLeftBearing = std::numeric_limits<int16_t>::max();
    stats.minRightBearing = std::numeric_limits<int16_t>::max();
    for (const Glyph& glyph : glyphs) {
        loca.u32(static_cast<uint32_t>(glyf.size()));
        stats.advanceMax = std::max(stats.advanceMax, glyph.advance);
        advanceSum += glyph.advance;
        if (glyph.contours.empty()) {
            hmtx.u16(glyph.advance);
            hmtx.i16(0);
            continue;
        }
        const Box box = boxOf(glyph);
        fontBox.add({box.xMin, box.yMin, true});
        fontBox.add({box.xMax, box.yMax, true});
        anyOutline = true;
        glyf.append(simpleGlyph(glyph, box));
        glyf.padTo4();
        hmtx.u16(glyph.advance);
        hmtx.i16(box.xMin);
        stats.minLeftBearing = std::min(stats.minLeftBearing, box.xMin);
        stats.minRightBearing =
            std::min<int16_t>(stats.minRightBearing, static_cast<int16_t>(glyph.advance - box.xMax));
        stats.maxExtent = std::max(stats.maxExtent, box.xMax);
        stats.maxPoints = std::max(stats.maxPoints, static_cast<uint16_t>(pointCount(glyph)));
        stats.maxContours = std::max(stats.maxContours, static_cast<uint16_t>(glyph.contours.size()));
    }
    loca.u32(static_cast<uint32_t>(glyf.size()));
    if (anyOutline) {
        stats.xMin = fontBox.xMin;
        stats.yMin = fontBox.yMin;
        stats.xMax = fontBox.xMax;
        stats.yMax = fontBox.yMax;
    } else {
        stats.minLeftBearing = 0;
        stats.minRightBearing = 0;
    }
    stats.glyphCount = static_cast<uint16_t>(glyphs.size());
    stats.averageAdvance = static_cast<uint16_t>(advanceSum / glyphs.size());
    return {{"glyf", glyf.take()}, {"loca", loca.take()}, {"hmtx", hmtx.take()}};
}

}  // namespace suite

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

// Flags of a simple glyph's point (TrueType): on the curve, a coordinate's
// delta in one byte, and for a one-byte delta its sign; for a two-byte
// delta "same" means a delta of 0, written as nothing.
constexpr uint8_t kOnCurve = 0x01;
constexpr uint8_t kXShort = 0x02;
constexpr uint8_t kYShort = 0x04;
constexpr uint8_t kRepeat = 0x08;
constexpr uint8_t kXSameOrPositive = 0x10;
constexpr uint8_t kYSameOrPositive = 0x20;

// A delta's flag bits and bytes, in the shortest form.
uint8_t deltaFlags(int delta, uint8_t shortFlag, uint8_t sameOrPositive) {
    if (delta == 0) return sameOrPositive;
    if (delta >= -255 && delta <= 255) return delta > 0 ? shortFlag | sameOrPositive : shortFlag;
    return 0;
}

void putDelta(ByteWriter& out, int delta, uint8_t flags, uint8_t shortFlag, uint8_t sameOrPositive) {
    if (flags & shortFlag) {
        out.u8(static_cast<uint8_t>(delta < 0 ? -delta : delta));
    } else if (!(flags & sameOrPositive)) {
        out.i16(static_cast<int16_t>(delta));
    }
}

// A simple glyph without instructions, in the compact form fonts are
// written in (flags repeated, deltas in one byte where they fit), which
// keeps what a PDF or a printer is sent of it small. Every delta fits in 16
// bits: the coordinate limit of the glyph format guarantees it.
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
    std::vector<int> dx, dy;
    std::vector<uint8_t> flags;
    Point previous;
    for (const Contour& contour : glyph.contours) {
        for (const Point& p : contour) {
            dx.push_back(p.x - previous.x);
            dy.push_back(p.y - previous.y);
            flags.push_back(static_cast<uint8_t>((p.onCurve ? kOnCurve : 0) |
                                                 deltaFlags(dx.back(), kXShort, kXSameOrPositive) |
                                                 deltaFlags(dy.back(), kYShort, kYSameOrPositive)));
            previous = p;
        }
    }
    for (size_t i = 0; i < flags.size();) {
        size_t repeats = 0;
        while (i + repeats + 1 < flags.size() && flags[i + repeats + 1] == flags[i] && repeats < 255) ++repeats;
        if (repeats == 0) {
            out.u8(flags[i]);
        } else {
            out.u8(flags[i] | kRepeat);
            out.u8(static_cast<uint8_t>(repeats));
        }
        i += repeats + 1;
    }
    for (size_t i = 0; i < flags.size(); ++i) putDelta(out, dx[i], flags[i], kXShort, kXSameOrPositive);
    for (size_t i = 0; i < flags.size(); ++i) putDelta(out, dy[i], flags[i], kYShort, kYSameOrPositive);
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

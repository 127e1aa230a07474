/*
 * Writes the sfnt tables head, hhea, maxp, OS/2 and post as big-endian bytes, field by field in
 * the order the format lays down. Most figures come from the OutlineStats that outlineTables fills
 * while it writes the glyphs, so that has to run before the tables that take stats are built. Each
 * function fills a ByteWriter of its own and returns the bytes with their tag, so the functions
 * share no state and can run in either order.
 */
#include <algorithm>

#include "byte_io.h"
#include "font_tables.h"

namespace suite {

namespace {

// 2024-01-01 in seconds since 1904, so that builds are reproducible.
constexpr uint32_t kFixedDateLow = 0xE2A7A580;

int16_t clampToI16(int value) { return static_cast<int16_t>(std::clamp(value, -32768, 32767)); }

}  // namespace

FontTable headTable(const GlyphSet& set, const OutlineStats& stats) {
    ByteWriter out;
    out.u32(0x00010000);
    out.u32(0x00010000);  // font revision 1.0
    // Has to stay at byte offset 8: assembleSfnt patches it there and sums the file while it still
    // holds 0.
    out.u32(0);           // checkSumAdjustment, set by the assembler
    out.u32(0x5F0F3CF5);
    out.u16(0x0009);  // baseline at y = 0, integer scaling
    out.u16(set.unitsPerEm);
    // Two 64-bit dates, created and modified, each written high word first.
    for (int date = 0; date < 2; ++date) {
        out.u32(0);
        out.u32(kFixedDateLow);
    }
    out.i16(stats.xMin);
    out.i16(stats.yMin);
    out.i16(stats.xMax);
    out.i16(stats.yMax);
    out.u16(0);  // macStyle: regular
    out.u16(8);  // lowestRecPPEM
    out.i16(2);  // fontDirectionHint
    // Must agree with outlineTables, which writes loca as 32-bit byte offsets; the short form
    // would hold halved 16-bit ones.
    out.i16(1);  // long loca offsets
    out.i16(0);
    return {"head", out.take()};
}

FontTable hheaTable(const VerticalMetrics& metrics, const OutlineStats& stats) {
    ByteWriter out;
    out.u32(0x00010000);
    out.i16(metrics.ascender);
    out.i16(metrics.descender);
    out.i16(metrics.lineGap);
    out.u16(stats.advanceMax);
    out.i16(stats.minLeftBearing);
    out.i16(stats.minRightBearing);
    // The extent is left bearing plus box width, which equals xMax here because the left bearing
    // is xMin.
    out.i16(stats.maxExtent);
    out.i16(1);  // caret slope: vertical
    out.i16(0);
    out.i16(0);
    for (int reserved = 0; reserved < 4; ++reserved) out.i16(0);
    out.i16(0);
    // Count of full hmtx entries: each glyph has its own advance and bearing there, so no
    // bearing-only tail follows.
    out.u16(stats.glyphCount);
    return {"hhea", out.take()};
}

FontTable maxpTable(const OutlineStats& stats) {
    ByteWriter out;
    out.u32(0x00010000);
    out.u16(stats.glyphCount);
    out.u16(stats.maxPoints);
    out.u16(stats.maxContours);
    out.u16(0);  // composite points
    out.u16(0);  // composite contours
    out.u16(2);  // zones
    // Limits for instructions and composite glyphs, all 0 because the outlines use neither.
    for (int field = 0; field < 8; ++field) out.u16(0);
    return {"maxp", out.take()};
}

FontTable os2Table(const VerticalMetrics& metrics, const OutlineStats& stats,
                   const std::vector<CodeMapping>& mappings) {
    // Range bits 32 to 63 live in the second of the four range words, so bit 59 is bit 27 of that
    // word.
    constexpr uint32_t kCjkIdeographsBit = 1u << (59 - 32);
    constexpr uint32_t kNonPlane0Bit = 1u << (57 - 32);
    constexpr uint32_t kLatin1CodePage = 1u << 0;
    constexpr uint32_t kGb2312CodePage = 1u << 18;
    // Takes the ends of the list as lowest and highest code, so mappings must be in ascending
    // order.
    const uint32_t firstCode = mappings.empty() ? 0 : mappings.front().code;
    const uint32_t lastCode = mappings.empty() ? 0 : mappings.back().code;
    // With yMax 800 and ascender 880 this is 440, and the sub/superscript fields below get 220.
    const uint16_t upperHalf = static_cast<uint16_t>(std::max<int>(stats.yMax, metrics.ascender) / 2);

    ByteWriter out;
    out.u16(4);
    out.i16(static_cast<int16_t>(stats.averageAdvance));
    out.u16(400);                                                                          // weight: regular
    out.u16(5);                                                                            // width: medium
    out.u16(0);                                                                            // fsType: installable
    for (int field = 0; field < 8; ++field) out.i16(static_cast<int16_t>(upperHalf / 2));  // sub/superscript
    out.i16(50);                                                                           // strikeout size
    out.i16(static_cast<int16_t>(upperHalf));
    out.i16(0);  // family class
    for (int panose = 0; panose < 10; ++panose) out.u8(0);
    out.u32(0);
    out.u32(kCjkIdeographsBit | (lastCode > 0xFFFF ? kNonPlane0Bit : 0));
    out.u32(0);
    out.u32(0);
    out.tag("NONE");
    out.u16(0x0040);  // fsSelection: regular
    // The field has 16 bits, so a code beyond them is capped: 0x20000 is written as 0xFFFF.
    out.u16(static_cast<uint16_t>(std::min<uint32_t>(firstCode, 0xFFFF)));
    out.u16(static_cast<uint16_t>(std::min<uint32_t>(lastCode, 0xFFFF)));
    out.i16(metrics.ascender);
    out.i16(metrics.descender);
    out.i16(metrics.lineGap);
    out.u16(static_cast<uint16_t>(std::max<int>({metrics.ascender, stats.yMax, 0})));
    // Unsigned distance below the baseline, hence the negations: descender -120 and yMin -150 give
    // 150. The 0 keeps it from going negative when nothing lies below.
    out.u16(static_cast<uint16_t>(std::max<int>({-metrics.descender, -stats.yMin, 0})));
    out.u32(kLatin1CodePage | kGb2312CodePage);
    out.u32(0);
    out.i16(clampToI16(upperHalf));   // x-height
    out.i16(clampToI16(stats.yMax));  // cap height
    out.u16(0);                       // default char
    out.u16(32);                      // break char
    out.u16(1);                       // max context
    return {"OS/2", out.take()};
}

FontTable postTable() {
    ByteWriter out;
    out.u32(0x00030000);  // no glyph names
    out.u32(0);           // italic angle
    out.i16(-100);        // underline position
    out.i16(50);          // underline thickness
    for (int field = 0; field < 5; ++field) out.u32(0);
    return {"post", out.take()};
}

}  // namespace suite

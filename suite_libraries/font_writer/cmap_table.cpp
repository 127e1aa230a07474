/*
 * Builds the cmap table that maps character codes to glyph indices. The sorted mappings are first
 * folded into runs, which become format 4 segments for codes up to 0xFFFE and, when a code lies
 * above 0xFFFF, format 12 groups as well. The folding and the early stop in it both depend on
 * ascending codes.
 */
#include "byte_io.h"
#include "font_tables.h"

namespace suite {

namespace {

// Consecutive codes on consecutive glyphs: one segment or group each.
struct Run {
    uint32_t firstCode;
    uint32_t lastCode;
    uint16_t firstGlyph;
};

std::vector<Run> runsOf(const std::vector<CodeMapping>& sorted, uint32_t maxCode) {
    std::vector<Run> runs;
    for (const CodeMapping& m : sorted) {
        // The input is sorted, so no later code can fit either.
        if (m.code > maxCode) break;
        if (!runs.empty()) {
            Run& last = runs.back();
            // A run grows only while code and glyph advance together. Codes 65, 66, 67 on glyphs
            // 1, 2, 3 make one run; if 67 were on glyph 9, it would start a second.
            if (m.code == last.lastCode + 1 && m.glyphIndex == last.firstGlyph + (m.code - last.firstCode)) {
                last.lastCode = m.code;
                continue;
            }
        }
        runs.push_back({m.code, m.code, m.glyphIndex});
    }
    return runs;
}

std::optional<std::vector<uint8_t>> format4(const std::vector<CodeMapping>& sorted) {
    std::vector<Run> runs = runsOf(sorted, 0xFFFE);
    runs.push_back({0xFFFF, 0xFFFF, 0});  // the required final segment
    // The fixed fields take 16 bytes and each segment adds 2 bytes to each of four arrays, so 3
    // segments need 40. The length field has 16 bits, hence the limit below, which allows 8189
    // segments.
    const size_t length = 16 + 8 * runs.size();
    if (length > 0xFFFF) return std::nullopt;
    const uint16_t segX2 = static_cast<uint16_t>(runs.size() * 2);
    uint16_t searchRange = 2, entrySelector = 0;
    // Finds the largest power of two that fits in segX2. For 3 segments segX2 is 6, giving
    // searchRange 4, entrySelector 1 and rangeShift 2.
    while (searchRange * 2 <= segX2) {
        searchRange = static_cast<uint16_t>(searchRange * 2);
        ++entrySelector;
    }
    ByteWriter out;
    out.u16(4);
    out.u16(static_cast<uint16_t>(length));
    out.u16(0);
    out.u16(segX2);
    out.u16(searchRange);
    out.u16(entrySelector);
    out.u16(static_cast<uint16_t>(segX2 - searchRange));
    for (const Run& run : runs) out.u16(static_cast<uint16_t>(run.lastCode));
    // The format requires this padding word between the end codes and the start codes.
    out.u16(0);
    for (const Run& run : runs) out.u16(static_cast<uint16_t>(run.firstCode));
    for (const Run& run : runs) {
        const bool isFinal = run.firstCode == 0xFFFF;
        // The delta is added to the code modulo 65536. Code 65 on glyph 1 stores 65472, and 65 +
        // 65472 wraps to 1. The final segment's delta of 1 takes 0xFFFF to glyph 0.
        out.u16(isFinal ? 1 : static_cast<uint16_t>(run.firstGlyph - run.firstCode));
    }
    // A zero range offset for each segment means the glyph comes from the delta alone.
    for (size_t i = 0; i < runs.size(); ++i) out.u16(0);
    return out.take();
}

std::vector<uint8_t> format12(const std::vector<CodeMapping>& sorted) {
    // Groups cover the low codes too, so a reader that picks format 12 needs no other subtable.
    const std::vector<Run> runs = runsOf(sorted, kMaxCode);
    ByteWriter out;
    out.u16(12);
    out.u16(0);
    out.u32(static_cast<uint32_t>(16 + 12 * runs.size()));
    out.u32(0);
    out.u32(static_cast<uint32_t>(runs.size()));
    for (const Run& run : runs) {
        out.u32(run.firstCode);
        out.u32(run.lastCode);
        out.u32(run.firstGlyph);
    }
    return out.take();
}

}  // namespace

// mappings: sorted by code, each code once.
std::optional<FontTable> cmapTable(const std::vector<CodeMapping>& mappings) {
    std::optional<std::vector<uint8_t>> bmp = format4(mappings);
    if (!bmp) return std::nullopt;
    const bool needsFull = !mappings.empty() && mappings.back().code > 0xFFFF;

    ByteWriter out;
    const uint16_t subtables = needsFull ? 2 : 1;
    out.u16(0);
    out.u16(subtables);
    // Offsets count from the start of the table: 4 header bytes plus 8 for each record, so 12 with
    // one subtable and 20 with two.
    const uint32_t firstOffset = 4 + 8u * subtables;
    out.u16(3);
    out.u16(1);
    out.u32(firstOffset);
    if (needsFull) {
        out.u16(3);
        out.u16(10);
        // The format 12 data follows format 4 directly, so the append order below must match these
        // offsets.
        out.u32(firstOffset + static_cast<uint32_t>(bmp->size()));
    }
    out.append(*bmp);
    if (needsFull) out.append(format12(mappings));
    return FontTable{"cmap", out.take()};
}

}  // namespace suite

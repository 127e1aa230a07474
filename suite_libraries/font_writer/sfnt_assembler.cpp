/*
 * Joins finished tables into one font: header, directory sorted by tag, then the table bodies.
 * Offsets are worked out while the directory is written, before the bodies are, so both loops must
 * keep the same order and padding. The whole-file checksum goes in last.
 */
#include <algorithm>

#include "byte_io.h"
#include "font_tables.h"

namespace suite {

namespace {

// Sums big-endian words modulo 2^32, reading a short tail as if padded with zeros: 01 02 counts as
// 0x01020000.
uint32_t checksum(const std::vector<uint8_t>& data, size_t begin, size_t length) {
    uint32_t sum = 0;
    for (size_t i = 0; i < length; i += 4) {
        uint32_t word = 0;
        for (size_t j = 0; j < 4; ++j) {
            const size_t at = begin + i + j;
            word = word << 8 | (i + j < length ? data[at] : 0);
        }
        sum += word;
    }
    return sum;
}

}  // namespace

std::vector<uint8_t> assembleSfnt(std::vector<FontTable> tables) {
    std::sort(tables.begin(), tables.end(), [](const FontTable& a, const FontTable& b) { return a.tag < b.tag; });
    const uint16_t count = static_cast<uint16_t>(tables.size());
    // Ends as the whole part of log2(count): 9 tables give 3, a searchRange of 128 and a range
    // shift of 16.
    uint16_t entrySelector = 0;
    while ((2u << entrySelector) <= count) ++entrySelector;
    const uint16_t searchRange = static_cast<uint16_t>(16u << entrySelector);

    ByteWriter out;
    out.u32(0x00010000);
    out.u16(count);
    out.u16(searchRange);
    out.u16(entrySelector);
    out.u16(static_cast<uint16_t>(count * 16 - searchRange));

    size_t offset = 12 + 16 * tables.size();
    size_t headOffset = 0;
    for (const FontTable& table : tables) {
        out.tag(table.tag);
        out.u32(checksum(table.data, 0, table.data.size()));
        out.u32(static_cast<uint32_t>(offset));
        out.u32(static_cast<uint32_t>(table.data.size()));
        if (table.tag == "head") headOffset = offset;
        offset += (table.data.size() + 3) & ~size_t{3};
    }
    for (const FontTable& table : tables) {
        out.append(table.data);
        out.padTo4();
    }
    constexpr size_t kAdjustmentField = 8;
    // The tables must include head, or headOffset stays 0 and this lands in the file header.
    out.patchU32(headOffset + kAdjustmentField, 0xB1B0AFBA - checksum(out.bytes(), 0, out.size()));
    return out.take();
}

}  // namespace suite

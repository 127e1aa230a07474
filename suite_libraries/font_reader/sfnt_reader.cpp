/*
 * Reads the table directory of an sfnt font, or of the first font in a collection, and answers
 * name and metric queries from it. parse checks that every table lies within the bytes, and the
 * queries rely on that when they build readers from table offsets. The face keeps a pointer to the
 * caller's bytes, not a copy. Reads past the end are not tested one by one but through failed() on
 * the reader.
 */
#include "sfnt_reader.h"

#include "byte_io.h"

namespace suite {

namespace {

constexpr uint32_t kCollectionTag = 0x74746366;  // 'ttcf'

bool isSfntVersion(uint32_t version) {
    return version == 0x00010000 || version == 0x4F54544F || version == 0x74727565;  // 1.0, 'OTTO', 'true'
}

std::string readTag(ByteReader& in) {
    std::string tag;
    for (int i = 0; i < 4; ++i) tag += static_cast<char>(in.u8());
    return tag;
}

// The reader is taken by value, so decoding does not move the caller's position.
std::optional<std::u16string> decodeName(ByteReader in, uint16_t platform, uint16_t length) {
    std::u16string text;
    if (platform == 0 || platform == 3) {
        // The length counts bytes and each UTF-16 unit takes two, so a length of 10 gives 5 units.
        for (uint16_t i = 0; i < length / 2; ++i) text += static_cast<char16_t>(in.u16());
    } else if (platform == 1) {
        // Mac Roman agrees with Unicode only below 0x80.
        for (uint16_t i = 0; i < length; ++i) {
            const uint8_t c = in.u8();
            if (c >= 0x80) return std::nullopt;
            text += static_cast<char16_t>(c);
        }
    } else {
        return std::nullopt;
    }
    // An empty name counts as undecodable, which lets the caller go on to another record.
    if (in.failed() || text.empty()) return std::nullopt;
    return text;
}

}  // namespace

std::optional<SfntFace> SfntFace::parse(const std::vector<uint8_t>& bytes) {
    ByteReader in(bytes);
    if (in.u32() == kCollectionTag) {
        // In a collection the tag is followed by the version, the font count and the font offsets;
        // with at least one font, the first offset leads to its directory.
        in.skip(4);
        if (in.u32() == 0) return std::nullopt;
        in.seek(in.u32());
    } else {
        // The four bytes just read were the sfnt version itself, so the reader goes back to check
        // them below.
        in.seek(0);
    }
    if (!isSfntVersion(in.u32())) return std::nullopt;
    const uint16_t count = in.u16();
    // Skips searchRange, entrySelector and rangeShift, which a linear search does not need.
    in.skip(6);
    std::vector<std::pair<std::string, Table>> tables;
    for (uint16_t i = 0; i < count && !in.failed(); ++i) {
        std::string tag = readTag(in);
        in.skip(4);
        const size_t offset = in.u32();
        const size_t length = in.u32();
        // Comparing with the remaining space avoids a sum that could overflow. With 1000 bytes,
        // offset 900 and length 200, 200 exceeds the remaining 100 and the font is refused.
        if (offset > bytes.size() || length > bytes.size() - offset) return std::nullopt;
        tables.emplace_back(std::move(tag), Table{offset, length});
    }
    if (in.failed()) return std::nullopt;
    return SfntFace(bytes, std::move(tables));
}

std::optional<SfntFace::Table> SfntFace::find(const std::string& tag) const {
    for (const auto& [name, table] : tables_) {
        if (name == tag) return table;
    }
    return std::nullopt;
}

std::optional<std::u16string> SfntFace::chineseFamilyName() const {
    constexpr uint16_t kFamily = 1;
    constexpr uint16_t kChinesePrc = 0x0804;
    const std::optional<Table> table = find("name");
    if (!table) return std::nullopt;
    ByteReader in(bytes_->data() + table->offset, table->length);
    in.skip(2);
    const uint16_t count = in.u16();
    const uint16_t storage = in.u16();
    std::optional<std::u16string> first;
    for (uint16_t i = 0; i < count && !in.failed(); ++i) {
        const uint16_t platform = in.u16();
        in.skip(2);
        const uint16_t language = in.u16();
        const uint16_t nameId = in.u16();
        const uint16_t length = in.u16();
        const uint16_t offset = in.u16();
        // The start of the text must lie inside the table, otherwise the subtraction below would
        // wrap around. A start exactly at the end passes, and decodeName then rejects the record.
        if (nameId != kFamily || storage + offset > table->length) continue;
        ByteReader text(bytes_->data() + table->offset + storage + offset, table->length - storage - offset);
        std::optional<std::u16string> name = decodeName(text, platform, length);
        if (!name) continue;
        // The PRC Windows name wins at once wherever it stands, while any other decodable family
        // name is only remembered as the fallback, the earliest one being kept.
        if (platform == 3 && language == kChinesePrc) return name;
        if (!first) first = std::move(name);
    }
    return first;
}

std::optional<VerticalMetrics> SfntFace::verticalMetrics(uint16_t& unitsPerEm) const {
    const std::optional<Table> head = find("head");
    const std::optional<Table> hhea = find("hhea");
    if (!head || !hhea) return std::nullopt;
    ByteReader headIn(bytes_->data() + head->offset, head->length);
    // unitsPerEm stands at byte 18 of head.
    headIn.skip(18);
    unitsPerEm = headIn.u16();
    ByteReader hheaIn(bytes_->data() + hhea->offset, hhea->length);
    hheaIn.skip(4);
    VerticalMetrics metrics;
    metrics.ascender = hheaIn.i16();
    metrics.descender = hheaIn.i16();
    metrics.lineGap = hheaIn.i16();
    // An em outside 16 to 16384, the range OpenType allows, is refused. The out parameter has been
    // written by then, so callers may use it only when metrics are returned.
    if (headIn.failed() || hheaIn.failed() || unitsPerEm < 16 || unitsPerEm > 16384) return std::nullopt;
    return metrics;
}

}  // namespace suite

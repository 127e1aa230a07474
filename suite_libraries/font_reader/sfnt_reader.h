#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "font_writer.h"

namespace suite {

// The first face of an sfnt font or font collection, reading from bytes that
// must outlive it; nullopt when the bytes hold none or its table directory
// points outside them.
class SfntFace {
public:
    static std::optional<SfntFace> parse(const std::vector<uint8_t>& bytes);

    // The Chinese (PRC) family name of the Windows platform, else the first
    // family name that decodes; nullopt when there is none.
    std::optional<std::u16string> chineseFamilyName() const;
    // Ascender, descender and line gap of hhea, with the em of head.
    std::optional<VerticalMetrics> verticalMetrics(uint16_t& unitsPerEm) const;

private:
    struct Table {
        size_t offset;
        size_t length;
    };

    SfntFace(const std::vector<uint8_t>& bytes, std::vector<std::pair<std::string, Table>> tables)
        : bytes_(&bytes), tables_(std::move(tables)) {}
    std::optional<Table> find(const std::string& tag) const;

    const std::vector<uint8_t>* bytes_;
    std::vector<std::pair<std::string, Table>> tables_;
};

}  // namespace suite

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "font_writer.h"

namespace suite {

struct FontTable {
    std::string tag;
    std::vector<uint8_t> data;
};

// What the header tables need to know about the outlines.
struct OutlineStats {
    int16_t xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    uint16_t advanceMax = 0;
    int16_t minLeftBearing = 0, minRightBearing = 0, maxExtent = 0;
    uint16_t averageAdvance = 0;
    uint16_t maxPoints = 0, maxContours = 0;
    uint16_t glyphCount = 0;
};

struct CodeMapping {
    uint32_t code;
    uint16_t glyphIndex;
};

// glyf, loca (long offsets) and hmtx.
std::vector<FontTable> outlineTables(const GlyphSet& set, OutlineStats& stats);
std::optional<FontTable> cmapTable(const std::vector<CodeMapping>& mappings);
// nullopt when a name is empty or the PostScript name has no usable character.
std::optional<FontTable> nameTable(const FontNames& names);
FontTable headTable(const GlyphSet& set, const OutlineStats& stats);
FontTable hheaTable(const VerticalMetrics& metrics, const OutlineStats& stats);
FontTable maxpTable(const OutlineStats& stats);
FontTable os2Table(const VerticalMetrics& metrics, const OutlineStats& stats, const std::vector<CodeMapping>& mappings);
FontTable postTable();

// Sorts the tables, writes the directory and checksums, and sets the
// head table's checkSumAdjustment.
std::vector<uint8_t> assembleSfnt(std::vector<FontTable> tables);

}  // namespace suite

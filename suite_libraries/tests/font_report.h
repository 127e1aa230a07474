#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

// What fontTools reads from a font file (see font_report.py).
struct FontReport {
    bool loaded = false;
    std::string output;                                   // for failure messages
    std::map<std::pair<int, int>, std::u16string> names;  // (name id, language)
    std::map<std::pair<int, uint32_t>, int> cmap;         // (format, code) -> glyph
    std::vector<std::pair<int, int>> glyphs;              // contours, points
    std::map<int, std::string> outlines;                  // glyph -> "X,Y,ON ..." of its points
    int ascender = 0, descender = 0, unitsPerEm = 0;
};

FontReport readFontReport(const std::filesystem::path& font);

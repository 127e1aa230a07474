/*
 * Turns a valid glyph set, its names and its vertical metrics into the bytes of a font. The code
 * mappings are made once and serve both the cmap and OS/2 tables, and the outline statistics link
 * the glyph data to the header tables.
 */
#include "font_writer.h"

#include <map>

#include "font_tables.h"

namespace suite {

namespace {

std::vector<CodeMapping> mappingsOf(const GlyphSet& set) {
    std::map<uint32_t, uint16_t> firstGlyph;
    for (size_t i = 0; i < set.glyphs.size(); ++i) {
        // emplace keeps the first glyph of a repeated code. Indices start at 1, leaving 0 for the
        // missing-glyph entry, so the glyph at position 0 is mapped to index 1.
        firstGlyph.emplace(set.glyphs[i].code, static_cast<uint16_t>(i + 1));
    }
    std::vector<CodeMapping> mappings;
    // The map iterates in ascending code order without repeats, which is just what cmapTable
    // requires.
    for (const auto& [code, glyph] : firstGlyph) mappings.push_back({code, glyph});
    return mappings;
}

}  // namespace

// The line gap is 0, as only ascender and descender are taken from the set.
VerticalMetrics metricsOf(const GlyphSet& set) { return {set.ascender, set.descender, 0}; }

VerticalMetrics scaleMetrics(const VerticalMetrics& metrics, uint16_t fromEm, uint16_t toEm) {
    return {scaleToEm(metrics.ascender, fromEm, toEm), scaleToEm(metrics.descender, fromEm, toEm),
            scaleToEm(metrics.lineGap, fromEm, toEm)};
}

std::optional<std::vector<uint8_t>> buildFont(const GlyphSet& set, const FontNames& names,
                                              const VerticalMetrics& metrics) {
    if (!isValid(set)) return std::nullopt;
    std::optional<FontTable> name = nameTable(names);
    const std::vector<CodeMapping> mappings = mappingsOf(set);
    std::optional<FontTable> cmap = cmapTable(mappings);
    // The tables that can fail are built first, so no outlines are processed for a font that
    // cannot be finished.
    if (!name || !cmap) return std::nullopt;

    OutlineStats stats;
    // This call must come before the header tables, since it fills the stats they take.
    std::vector<FontTable> tables = outlineTables(set, stats);
    tables.push_back(std::move(*name));
    tables.push_back(std::move(*cmap));
    tables.push_back(headTable(set, stats));
    tables.push_back(hheaTable(metrics, stats));
    tables.push_back(maxpTable(stats));
    tables.push_back(os2Table(metrics, stats, mappings));
    tables.push_back(postTable());
    return assembleSfnt(std::move(tables));
}

}  // namespace suite

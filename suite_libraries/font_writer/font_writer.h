#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "glyph_set.h"

namespace suite {

struct FontNames {
    std::u16string chinese;     // family and full name, Chinese (PRC)
    std::u16string english;     // family and full name, English (US)
    std::u16string postScript;  // reduced to printable ASCII when written
};

struct VerticalMetrics {
    int16_t ascender = 0;
    int16_t descender = 0;
    int16_t lineGap = 0;
};

VerticalMetrics metricsOf(const GlyphSet& set);
// Metrics given in another em, brought to unitsPerEm.
VerticalMetrics scaleMetrics(const VerticalMetrics& metrics, uint16_t fromEm, uint16_t toEm);

// An sfnt font with TrueType outlines: glyph 0 is an empty .notdef, glyph
// i + 1 is set.glyphs[i]; a code held by several glyphs maps to the first.
// nullopt when the set is not valid, a name is empty, or the cmap would
// overflow its 16-bit lengths.
std::optional<std::vector<uint8_t>> buildFont(const GlyphSet& set, const FontNames& names,
                                              const VerticalMetrics& metrics);

}  // namespace suite

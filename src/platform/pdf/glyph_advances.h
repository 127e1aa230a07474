#ifndef OUTPUT_PRINT_PLATFORM_PDF_GLYPH_ADVANCES_H
#define OUTPUT_PRINT_PLATFORM_PDF_GLYPH_ADVANCES_H

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <string>
#include <vector>

// A glyph's advance at a size: measured in whole pixels as GDI rounds it
// (FreeType loads and hints the glyph as for drawing it), and the font's
// own, scaled to the em. 0 for a glyph that does not load.
struct GlyphAdvance {
  std::int32_t measured = 0;
  double design = 0.0;
};

// The glyph's advance on a face set to its size.
GlyphAdvance LoadedAdvance(FT_Face face, std::uint32_t glyph);

// Every glyph's advance at ppem pixels an em, as LoadedAdvance gives it, of
// face, read from bytes (its first face). A font of many glyphs is loaded
// on a thread a core, each with a FreeType library and face of its own.
std::vector<GlyphAdvance> GlyphAdvances(const std::string& bytes, FT_Face face, std::int32_t ppem);

#endif  // OUTPUT_PRINT_PLATFORM_PDF_GLYPH_ADVANCES_H

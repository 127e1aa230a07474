#ifndef OUTPUT_PRINT_KXOP_REVIEW_CORE_GLYPH_MOVES_H
#define OUTPUT_PRINT_KXOP_REVIEW_CORE_GLYPH_MOVES_H

#include "glyph_comparison.h"

// Among the changed glyphs of a comparison of one em whose shape changed,
// and the glyphs only in NEW, finds those whose new glyph is the old glyph
// of another code that lost it (its shape changed, or it is only in OLD):
// two codes that took each other's become SwappedWith, one that took
// another's MovedFrom; a glyph only in NEW that took one joins addedFrom.
// Old glyphs are looked up by their points' bounds and number, and then
// drawn, the same shape within `threshold` pixels.
void FindMoves(Comparison& comparison, int threshold);

#endif  // OUTPUT_PRINT_KXOP_REVIEW_CORE_GLYPH_MOVES_H

#ifndef OUTPUT_PRINT_KXOP_REVIEW_CORE_CHANGED_GLYPHS_H
#define OUTPUT_PRINT_KXOP_REVIEW_CORE_CHANGED_GLYPHS_H

#include "glyph_comparison.h"
#include "glyph_set.h"
#include "glyph_version.h"

enum class VersionSide { Old, New };

// One side of the glyphs a comparison found changed, added or removed, as
// the contents of a VECX glyph file (any code fits), in the em and with the
// vertical metrics of that side's version: what a contrast sheet prints of
// them, a row each. The changed ones come in the comparison's order, then
// the added, then the removed ones. The new side holds a removed code as a
// glyph without outline, so that its row prints the old form beside an
// empty cell; the old side lacks the added codes, whose reference cells
// print empty.
suite::GlyphSet ChangedGlyphs(const Comparison& comparison, VersionSide side,
                              const GlyphVersion& version);

// The codes of those glyphs, in that order.
std::vector<uint32_t> ChangedCodes(const Comparison& comparison);

// Whether any glyph of the set has an outline: a font of blank glyphs only
// makes Wine's printer driver fault.
bool HasInk(const suite::GlyphSet& set);

#endif  // OUTPUT_PRINT_KXOP_REVIEW_CORE_CHANGED_GLYPHS_H

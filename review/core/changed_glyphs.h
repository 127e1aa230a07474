#pragma once

#include "glyph_comparison.h"
#include "glyph_set.h"
#include "glyph_version.h"

namespace review {

enum class Side { Old, New };

// One side of the changed glyphs of a comparison as the contents of a VECX
// glyph file (any code fits), in code order, in the em and with the
// vertical metrics of that side's version: what a sheet prints of them.
suite::GlyphSet changedGlyphs(const Comparison& comparison, Side side, const GlyphVersion& version);

}  // namespace review

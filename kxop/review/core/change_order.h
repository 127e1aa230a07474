#pragma once

#include "glyph_comparison.h"

namespace review {

enum class ChangeOrder { Code, Size };

// Puts the changed glyphs in code order, or largest change first (codes in
// order among equal ones).
void orderChanges(Comparison& comparison, ChangeOrder order);

}  // namespace review

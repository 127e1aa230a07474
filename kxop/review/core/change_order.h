#ifndef OUTPUT_PRINT_KXOP_REVIEW_CORE_CHANGE_ORDER_H
#define OUTPUT_PRINT_KXOP_REVIEW_CORE_CHANGE_ORDER_H

#include "glyph_comparison.h"

enum class ChangeOrder { Code, Size };

// Puts the changed glyphs in code order, or largest change first (codes in
// order among equal ones).
void OrderChanges(Comparison& comparison, ChangeOrder order);

#endif  // OUTPUT_PRINT_KXOP_REVIEW_CORE_CHANGE_ORDER_H

/*
 * Sorts the changed glyphs in place, by code and then, if asked, by falling size. The second sort
 * is stable, so glyphs of equal size keep the rising codes of the first.
 */
#include "change_order.h"

#include <algorithm>

void OrderChanges(Comparison& comparison, ChangeOrder order) {
  std::vector<ChangedGlyph>& changed = comparison.changed;
  std::sort(changed.begin(), changed.end(),
            [](const ChangedGlyph& a, const ChangedGlyph& b) { return a.code < b.code; });
  if (order == ChangeOrder::Code) return;
  const uint16_t beforeEm = comparison.beforeEm, afterEm = comparison.afterEm;
  std::stable_sort(changed.begin(), changed.end(),
                   [&](const ChangedGlyph& a, const ChangedGlyph& b) {
                     return a.Size(beforeEm, afterEm) > b.Size(beforeEm, afterEm);
                   });
}

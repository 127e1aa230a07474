/*
 * Collects one side of each changed glyph into a set of its own. The em and metrics come from
 * version, so it must be the version that side was read from.
 */
#include "changed_glyphs.h"

namespace review {

suite::GlyphSet changedGlyphs(const Comparison& comparison, Side side,
                              const GlyphVersion& version) {
  suite::GlyphSet set;
  set.format = suite::GlyphFileFormat::Vecx;
  set.unitsPerEm = version.unitsPerEm();
  set.ascender = version.ascender();
  set.descender = version.descender();
  for (const ChangedGlyph& glyph : comparison.changed)
    set.glyphs.push_back(side == Side::Old ? glyph.before : glyph.after);
  return set;
}

}  // namespace review

/*
 * Gathers the glyphs that differ into a set for one version, lists their codes, and tells whether
 * a set has any outline to draw.
 */
#include "changed_glyphs.h"

#include <algorithm>

suite::GlyphSet ChangedGlyphs(const Comparison& comparison, VersionSide side,
                              const GlyphVersion& version) {
  suite::GlyphSet set;
  set.format = suite::GlyphFileFormat::Vecx;
  set.unitsPerEm = version.unitsPerEm();
  set.ascender = version.ascender();
  set.descender = version.descender();
  for (const ChangedGlyph& glyph : comparison.changed)
    set.glyphs.push_back(side == VersionSide::Old ? glyph.before : glyph.after);
  // Added glyphs exist only on the new side, so the old set holds just the changed and the removed
  // ones.
  if (side == VersionSide::New)
    set.glyphs.insert(set.glyphs.end(), comparison.added.begin(), comparison.added.end());
  for (const suite::Glyph& removed : comparison.removed) {
    suite::Glyph glyph = removed;
    // The new side keeps a removed glyph's entry but without its contours, so the code shows as
    // blank.
    if (side == VersionSide::New) glyph.contours.clear();
    set.glyphs.push_back(glyph);
  }
  return set;
}

std::vector<uint32_t> ChangedCodes(const Comparison& comparison) {
  std::vector<uint32_t> codes;
  for (const ChangedGlyph& glyph : comparison.changed) codes.push_back(glyph.code);
  for (const suite::Glyph& glyph : comparison.added) codes.push_back(glyph.code);
  for (const suite::Glyph& glyph : comparison.removed) codes.push_back(glyph.code);
  return codes;
}

// False for an empty set as well as for one of blank glyphs.
bool HasInk(const suite::GlyphSet& set) {
  return std::any_of(set.glyphs.begin(), set.glyphs.end(),
                     [](const suite::Glyph& glyph) { return !glyph.contours.empty(); });
}

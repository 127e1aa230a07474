#ifndef OUTPUT_PRINT_KXOP_REVIEW_CORE_VERTICAL_SUBSTITUTIONS_H
#define OUTPUT_PRINT_KXOP_REVIEW_CORE_VERTICAL_SUBSTITUTIONS_H

#include <cstdint>
#include <map>
#include <vector>

// The vertical alternates of a font's GSUB table: for each glyph the glyph
// that the single substitutions of its `vert` and `vrt2` features (of every
// script and language system) put in its place in vertical text, the first
// lookup that covers a glyph deciding. Lookups of other types, and
// extensions of them, are passed over; a table or a part of it that is not
// whole gives what the whole parts give.
std::map<uint16_t, uint16_t> VerticalSubstitutions(const std::vector<uint8_t>& gsub);

#endif  // OUTPUT_PRINT_KXOP_REVIEW_CORE_VERTICAL_SUBSTITUTIONS_H

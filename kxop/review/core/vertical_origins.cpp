/*
 * Reads the table into pairs sorted by glyph, which OriginOf then searches by halving, falling
 * back to the default for glyphs not listed.
 */
#include "vertical_origins.h"

#include <algorithm>

#include "byte_io.h"

std::optional<VerticalOrigins> VerticalOrigins::Parse(const std::vector<uint8_t>& table) {
  suite::ByteReader reader(table);
  const uint16_t major = reader.u16();
  const uint16_t minor = reader.u16();
  VerticalOrigins origins;
  origins.defaultOrigin_ = reader.i16();
  const uint16_t count = reader.u16();
  if (reader.failed() || major != 1 || minor != 0) return std::nullopt;
  // Stops at the first failed read, so a count larger than the data adds no long run of entries.
  for (uint16_t i = 0; i < count && !reader.failed(); ++i) {
    const uint16_t glyph = reader.u16();
    origins.origins_.emplace_back(glyph, reader.i16());
  }
  if (reader.failed()) return std::nullopt;
  // The records are to come by glyph; a glyph listed twice keeps its first.
  std::stable_sort(origins.origins_.begin(), origins.origins_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  return origins;
}

int VerticalOrigins::OriginOf(uint16_t glyph) const {
  // Finds the first of equal glyphs: after records 5, 880 and 5, 900, glyph 5 gets 880.
  const auto found = std::lower_bound(
      origins_.begin(), origins_.end(), glyph,
      [](const std::pair<uint16_t, int16_t>& a, uint16_t g) { return a.first < g; });
  return found != origins_.end() && found->first == glyph ? found->second : defaultOrigin_;
}

#ifndef OUTPUT_PRINT_KXOP_REVIEW_CORE_VERTICAL_ORIGINS_H
#define OUTPUT_PRINT_KXOP_REVIEW_CORE_VERTICAL_ORIGINS_H

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// A font's VORG table: the height of each glyph's vertical origin above the
// baseline, in font units, where CFF fonts keep it for vertical setting.
class VerticalOrigins {
 public:
  // nullopt unless the bytes hold a table of version 1.0 whole.
  static std::optional<VerticalOrigins> Parse(const std::vector<uint8_t>& table);

  // The glyph's own origin, else the table's default.
  int OriginOf(uint16_t glyph) const;

 private:
  int16_t defaultOrigin_ = 0;
  std::vector<std::pair<uint16_t, int16_t>> origins_;  // by glyph, ascending
};

#endif  // OUTPUT_PRINT_KXOP_REVIEW_CORE_VERTICAL_ORIGINS_H

// A font's VORG table from arbitrary bytes: a table is read only whole, and
// then every glyph has an origin, its first record's or the default.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "fuzz_check.h"
#include "vertical_origins.h"

namespace {

int Signed16(const std::uint8_t* p) { return static_cast<std::int16_t>(p[0] << 8 | p[1]); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<VerticalOrigins> origins =
      VerticalOrigins::Parse(std::vector<std::uint8_t>(data, data + size));
  if (!origins) return 0;
  FUZZ_CHECK(size >= 8 && data[0] == 0 && data[1] == 1 && data[2] == 0 && data[3] == 0);
  const std::size_t count = static_cast<std::size_t>(data[6]) << 8 | data[7];
  FUZZ_CHECK(size >= 8 + 4 * count);
  std::map<std::uint16_t, int> first;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* record = data + 8 + 4 * i;
    first.emplace(static_cast<std::uint16_t>(record[0] << 8 | record[1]), Signed16(record + 2));
  }
  for (const auto& [glyph, y] : first) FUZZ_CHECK(origins->OriginOf(glyph) == y);
  std::uint16_t unlisted = 0;
  while (first.count(unlisted) != 0) ++unlisted;
  FUZZ_CHECK(origins->OriginOf(unlisted) == Signed16(data + 4));
  return 0;
}

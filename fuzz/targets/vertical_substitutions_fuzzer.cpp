// A font's GSUB table from arbitrary bytes, read for its vertical
// alternates: a table cut short at the end gives no glyph an alternate that
// the whole table gives none (what is cut is passed over, never misread).
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "fuzz_check.h"
#include "vertical_substitutions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> table(data, data + size);
  const std::map<std::uint16_t, std::uint16_t> whole = VerticalSubstitutions(table);
  if (size == 0) return 0;
  const std::map<std::uint16_t, std::uint16_t> cut =
      VerticalSubstitutions(std::vector<std::uint8_t>(data, data + size - 1));
  for (const auto& substitution : cut) FUZZ_CHECK(whole.count(substitution.first) == 1);
  return 0;
}

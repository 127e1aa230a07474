#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace review {

// The codes a review looks at: every code, or those of some ranges.
class CodeSelection {
 public:
  // Every code.
  CodeSelection() = default;
  // Exactly these codes, in any order, repeats allowed.
  static CodeSelection of(const std::vector<uint32_t>& codes);
  // "all", or hexadecimal codes and ranges separated by commas
  // ("4E00-4FFF,3000-303F", "U+4E2D"), as the glyph maker takes them;
  // nullopt, with the reason in error, for anything else.
  static std::optional<CodeSelection> parse(const std::string& text, std::string& error);

  bool contains(uint32_t code) const;
  bool isAll() const { return all_; }

 private:
  bool all_ = true;
  std::vector<std::pair<uint32_t, uint32_t>> ranges_;  // ascending, disjoint
};

}  // namespace review

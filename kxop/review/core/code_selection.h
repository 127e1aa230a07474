#ifndef OUTPUT_PRINT_KXOP_REVIEW_CORE_CODE_SELECTION_H
#define OUTPUT_PRINT_KXOP_REVIEW_CORE_CODE_SELECTION_H

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The codes a review looks at: every code, or those of some ranges.
class CodeSelection {
 public:
  // Every code.
  CodeSelection() = default;
  // Exactly these codes, in any order, repeats allowed.
  static CodeSelection Of(const std::vector<uint32_t>& codes);
  // "all", or hexadecimal codes and ranges separated by commas
  // ("4E00-4FFF,3000-303F", "U+4E2D"), as the glyph maker takes them;
  // nullopt, with the reason in error, for anything else.
  static std::optional<CodeSelection> Parse(const std::string& text, std::string& error);

  bool Contains(uint32_t code) const;
  bool IsAll() const { return all_; }

 private:
  bool all_ = true;
  std::vector<std::pair<uint32_t, uint32_t>> ranges_;  // ascending, disjoint
};

#endif  // OUTPUT_PRINT_KXOP_REVIEW_CORE_CODE_SELECTION_H

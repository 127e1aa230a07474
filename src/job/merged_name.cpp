#include "job/merged_name.h"

namespace {

void EraseAll(std::u16string& text, const std::u16string& part) {
  for (std::size_t at = text.find(part); at != std::u16string::npos; at = text.find(part, at))
    text.erase(at, part.size());
}

// The smallest k with name's first k characters nowhere in firstName, or 1
// when name occurs in it whole, so that a repeated name is shown in full.
std::size_t DistinctPrefixLength(const std::u16string& name, const std::u16string& firstName) {
  for (std::size_t k = 1; k <= name.size(); ++k)
    if (firstName.find(name.substr(0, k)) == std::u16string::npos) return k;
  return 1;
}

}  // namespace

void AppendToMergedName(std::u16string& merged, std::u16string& firstName,
                        const std::u16string& name) {
  if (merged.empty()) {
    merged = name;
    firstName = name;
    return;
  }
  const std::size_t dot = name.rfind(u'.');
  if (dot != std::u16string::npos) EraseAll(merged, name.substr(dot));
  merged += u'\u3001';
  merged += name.substr(DistinctPrefixLength(name, firstName) - 1);
}

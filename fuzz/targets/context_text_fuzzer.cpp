// The sample text of kxop changes --context from arbitrary bytes, the codes
// of both versions the printable ASCII letters: every line of context holds
// its code at its place, reaches no further than its reach either side and
// holds only mapped codes and its own; the line starts are distinct and in
// no line, so the text sheet breaks lines only where each begins.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "context_lines.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::u32string> text =
      SampleTextLines(std::string(reinterpret_cast<const char*>(data), size));
  std::vector<std::uint32_t> mapped;
  for (std::uint32_t c = 'A'; c <= 'z'; ++c) mapped.push_back(c);
  // The codes asked for: the first characters of the text, and ones it may lack.
  std::vector<std::uint32_t> codes = {'A', 'z', 0x4E00};
  for (const std::u32string& line : text)
    if (!line.empty() && codes.size() < 16) codes.push_back(line.front());
  std::vector<ContextLine> lines;
  for (const std::uint32_t code : codes) {
    const ContextLine line = ContextLineOf(code, mapped, text);
    FUZZ_CHECK(line.at < line.codes.size() && line.codes[line.at] == code);
    FUZZ_CHECK(line.at <= kContextReach && line.codes.size() - line.at - 1 <= kContextReach);
    for (const std::uint32_t c : line.codes)
      FUZZ_CHECK(c == code || std::binary_search(mapped.begin(), mapped.end(), c));
    lines.push_back(line);
  }
  const std::vector<std::uint32_t> starts = UniqueLineStarts(2 * lines.size(), lines);
  FUZZ_CHECK(starts.size() == 2 * lines.size());
  std::unordered_set<std::uint32_t> seen;
  for (const ContextLine& line : lines) seen.insert(line.codes.begin(), line.codes.end());
  for (const std::uint32_t start : starts) FUZZ_CHECK(seen.insert(start).second);
  return 0;
}

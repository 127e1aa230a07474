/*
 * Builds the lines that show a glyph among its neighbours, and the glyph sets to print them from.
 * A line comes from the sample text or, failing that, from the mapped codes around the glyph's
 * own. UniqueLineStarts needs all the lines at once, since its start codes must clash with none of
 * them; LineGlyphs then puts such a code on a line's first glyph.
 */
#include "context_lines.h"

#include <algorithm>
#include <unordered_set>

#include "code_lists/utf8_decoder.h"

namespace {

constexpr char32_t kSignature = 0xFEFF;
constexpr uint32_t kFirstLineStart = 0xF0000;

bool MapsCode(const std::vector<uint32_t>& mapped, uint32_t code) {
  return std::binary_search(mapped.begin(), mapped.end(), code);
}

// The codes around the one at `at`, reach either side at the most.
ContextLine Around(const std::vector<uint32_t>& codes, size_t at, size_t reach) {
  // Compared first because the subtraction is unsigned: with at 2 and reach 5 the line starts at 0
  // and the glyph stays at index 2.
  const size_t first = at > reach ? at - reach : 0;
  const size_t end = std::min(codes.size(), at + reach + 1);
  return {{codes.begin() + first, codes.begin() + end}, at - first};
}

}  // namespace

std::vector<std::u32string> SampleTextLines(const std::string& bytes) {
  std::u32string text = DecodeUtf8(bytes);
  if (!text.empty() && text.front() == kSignature) text.erase(0, 1);
  std::vector<std::u32string> lines;
  size_t start = 0;
  // With <= a text that ends in a line feed gives a last empty line, and an empty text gives one
  // empty line.
  while (start <= text.size()) {
    size_t end = text.find(U'\n', start);
    if (end == std::u32string::npos) end = text.size();
    std::u32string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == U'\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

ContextLine ContextLineOf(uint32_t code, const std::vector<uint32_t>& mapped,
                          const std::vector<std::u32string>& text, size_t reach) {
  for (const std::u32string& line : text) {
    if (line.find(static_cast<char32_t>(code)) == std::u32string::npos) continue;
    std::vector<uint32_t> codes;
    // The line's length stands for "not found yet". Once found, at is an index into codes, not
    // into the line, since unmapped characters drop out: B in "AxB", x unmapped, is at 1.
    size_t at = line.size();
    for (const char32_t c : line) {
      if (c == code && at == line.size()) at = codes.size();
      if (c == code || MapsCode(mapped, c)) codes.push_back(c);
    }
    return Around(codes, at, reach);
  }
  const size_t place =
      static_cast<size_t>(std::lower_bound(mapped.begin(), mapped.end(), code) - mapped.begin());
  // Steps over the code where it is mapped, as it is pushed separately below. Among 10, 20, 30 the
  // code 20 gives place 1 and after 2; 25 gives 2 for both.
  const size_t after = place < mapped.size() && mapped[place] == code ? place + 1 : place;
  ContextLine line;
  line.codes.assign(mapped.begin() + (place > reach ? place - reach : 0), mapped.begin() + place);
  line.at = line.codes.size();
  line.codes.push_back(code);
  line.codes.insert(line.codes.end(), mapped.begin() + after,
                    mapped.begin() + std::min(mapped.size(), after + reach));
  return line;
}

std::vector<uint32_t> UniqueLineStarts(size_t count, const std::vector<ContextLine>& lines) {
  std::unordered_set<uint32_t> used;
  for (const ContextLine& line : lines) used.insert(line.codes.begin(), line.codes.end());
  std::vector<uint32_t> starts;
  uint32_t next = kFirstLineStart;
  while (starts.size() < count) {
    while (used.count(next) != 0) ++next;
    starts.push_back(next++);
  }
  return starts;
}

suite::GlyphSet LineGlyphs(const ContextLine& line, uint32_t start, const GlyphVersion& version) {
  suite::GlyphSet set;
  set.format = suite::GlyphFileFormat::Vecx;
  set.unitsPerEm = version.unitsPerEm();
  set.ascender = version.ascender();
  set.descender = version.descender();
  for (const uint32_t code : line.codes) {
    suite::Glyph glyph;
    if (version.GlyphOf(code, glyph)) glyph = suite::Glyph{code, version.unitsPerEm(), {}};
    set.glyphs.push_back(std::move(glyph));
  }
  // Done after the loop, because the glyph had to be looked up under its real code.
  if (!set.glyphs.empty()) set.glyphs.front().code = start;
  return set;
}

// The parameters reader against a model of its conversions written from
// their rules. Each line of the input is a key below root, "=", and its text.
// Fields without a text that converts completely must keep their defaults;
// the others must hold exactly the value of their text.
#include <boost/property_tree/ptree.hpp>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "params/sample_params_reader.h"

namespace {

using boost::property_tree::ptree;

// The six characters that C's isspace accepts in the default locale. The Trimmed helper strips no
// others, so a non-breaking space stays in the word and fails the number parsers.
constexpr const char* kSpace = " \t\n\v\f\r";

// The text between white space; nothing when it is all white space.
std::optional<std::string> Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string::npos) return std::nullopt;
  // The backward search can't fail here, since the forward one already found a character to keep.
  // For "  7 " both give index 2, so the length is 2 - 2 + 1 = 1. White space inside the word
  // stays, which makes "1 2" fail the digit test later.
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// [sign] digits, within [low, high].
std::optional<long long> IntegerOf(const std::string& text, bool minusAllowed, long long low,
                                   long long high) {
  const auto word = Trimmed(text);
  if (!word) return std::nullopt;
  std::size_t at = 0;
  bool negative = false;
  // The increment on the right both reads the sign and steps past it. With minusAllowed false a
  // "-" is left in place and the loop refuses it as a non-digit, so even "-0" is no unsigned
  // number.
  if ((*word)[0] == '+' || ((*word)[0] == '-' && minusAllowed)) negative = (*word)[at++] == '-';
  // A sign alone has no digits and is no number.
  if (at == word->size()) return std::nullopt;
  long long value = 0;
  for (; at < word->size(); ++at) {
    if (!IsDigit((*word)[at])) return std::nullopt;
    // The cap of 2^40 keeps value * 10 from overflowing however long the text is, and once reached
    // it holds. It lies beyond both ranges used below, so such a text still fails the range test,
    // while the loop goes on to refuse a later non-digit.
    value = std::min(value * 10 + ((*word)[at] - '0'), 1LL << 40);  // far past the range
  }
  // Negating before the range test lets "-2147483648" through as an Int32Of value, while
  // "2147483648" is refused.
  value = negative ? -value : value;
  if (value < low || value > high) return std::nullopt;
  return value;
}

std::optional<std::int32_t> Int32Of(const std::string& text) {
  const auto value = IntegerOf(text, true, INT32_MIN, INT32_MAX);
  if (!value) return std::nullopt;
  return static_cast<std::int32_t>(*value);
}

// Stored in the signed field, so the top half wraps around.
std::optional<std::int32_t> UnsignedOf(const std::string& text) {
  const auto value = IntegerOf(text, false, 0, UINT32_MAX);
  if (!value) return std::nullopt;
  // For example, "4294967295" becomes -1 and "2147483647" stays as it is.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(*value));
}

// [sign] digits [. digits] [e [sign] digits], at least one mantissa digit,
// finite once rounded.
std::optional<double> DoubleOf(const std::string& text) {
  const auto word = Trimmed(text);
  if (!word) return std::nullopt;
  const std::string& w = *word;
  // Reading the first character needs no length test, because a trimmed word is never empty.
  std::size_t at = 0;
  if (w[at] == '+' || w[at] == '-') ++at;
  // Counts digits on both sides of the point, so "5." and ".5" pass while "." and "+" do not.
  std::size_t digits = 0;
  for (; at < w.size() && IsDigit(w[at]); ++at) ++digits;
  if (at < w.size() && w[at] == '.')
    for (++at; at < w.size() && IsDigit(w[at]); ++at) ++digits;
  if (digits == 0) return std::nullopt;
  if (at < w.size() && (w[at] == 'e' || w[at] == 'E')) {
    ++at;
    if (at < w.size() && (w[at] == '+' || w[at] == '-')) ++at;
    std::size_t exponentDigits = 0;
    for (; at < w.size() && IsDigit(w[at]); ++at) ++exponentDigits;
    // Without this "1e" would pass the grammar, and strtod would quietly read it as 1.
    if (exponentDigits == 0) return std::nullopt;
  }
  // The whole word must be used up before strtod sees it: strtod ignores trailing text and also
  // takes hexadecimal, so "1.5x" and "0x10" have to be refused here.
  if (at != w.size()) return std::nullopt;
  const double value = std::strtod(w.c_str(), nullptr);
  // "1e999" overflows to infinity and counts as not converting. A value too small, such as
  // "1e-999", is kept as strtod rounds it.
  if (std::isinf(value)) return std::nullopt;
  return value;
}

std::optional<bool> BoolOf(const std::string& text) {
  const auto word = Trimmed(text);
  // An empty optional equals neither literal, so blank text falls through to nullopt. The
  // comparison is case-sensitive: "True" does not convert.
  if (word == "1" || word == "true") return true;
  if (word == "0" || word == "false") return false;
  return std::nullopt;
}

[[noreturn]] void Fail(const char* field, const std::string& input) {
  std::fprintf(stderr, "%s differs for input:\n", field);
  std::fwrite(input.data(), 1, input.size(), stderr);
  std::abort();
}

// Compares object bytes, so 0.0 and -0.0 count as different and doubles get no tolerance. This
// suits only types without padding or pointers, which is why the string fields are compared with
// != instead. Both values must deduce the same T.
template <typename T>
void Expect(const char* field, T actual, T expected, const std::string& input) {
  if (std::memcmp(&actual, &expected, sizeof(T)) != 0) Fail(field, input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  ptree tree;
  // The <= gives an empty input, or one ending in a newline, a last empty line; it has no "=" and
  // adds nothing. The loop ends because start then becomes size + 1.
  for (std::size_t start = 0; start <= input.size();) {
    std::size_t end = input.find('\n', start);
    if (end == std::string::npos) end = input.size();
    const std::string line = input.substr(start, end - start);
    const std::size_t equals = line.find('=');
    const std::string key = line.substr(0, equals);
    // Element names are never empty, so no step of a path is.
    const bool named = !key.empty() && key.front() != '.' && key.back() != '.' &&
                       key.find("..") == std::string::npos;
    // The split is at the first "=", so "a=b=c" stores "b=c" under a. Dots in the key nest:
    // "boxData.width=5" lands in root, boxData, width. A repeated key adds another node instead of
    // replacing the first.
    if (equals != std::string::npos && named) tree.add("root." + key, line.substr(equals + 1));
    start = end + 1;
  }

  SampleParams params;
  SampleParamsFromTree(params, tree);

  // A second, untouched object supplies the expected value wherever a text is missing or does not
  // convert.
  const SampleParams defaults;
  // The text the reader finds at a key, as it stands.
  const auto text = [&](const char* key) -> std::optional<std::string> {
    const auto found = tree.get_optional<std::string>(std::string("root.") + key);
    return found ? std::optional<std::string>(*found) : std::nullopt;
  };
  // Falls back twice: once when the key is absent, once when its text does not convert.
  const auto int32 = [&](const char* key, std::int32_t current) {
    const auto t = text(key);
    return t ? Int32Of(*t).value_or(current) : current;
  };
  const auto real = [&](const char* key, double current) {
    const auto t = text(key);
    return t ? DoubleOf(*t).value_or(current) : current;
  };
  const auto flag = [&](const char* key, bool current) {
    const auto t = text(key);
    return t ? BoolOf(*t).value_or(current) : current;
  };
  // Names are taken untrimmed, and a key with empty text gives an empty name, not the default.
  const auto name = [&](const char* key, const std::string& current) {
    return text(key).value_or(current);
  };
  const auto upem = text("upem");

  Expect("sampleType", params.sampleType, int32("sampleType", defaults.sampleType), input);
  if (params.fontName != name("fontName", defaults.fontName)) Fail("fontName", input);
  if (params.refFontName != name("refFontName", defaults.refFontName)) Fail("refFontName", input);
  Expect("startPage", params.startPage, int32("startPage", defaults.startPage), input);
  Expect("endPage", params.endPage, int32("endPage", defaults.endPage), input);
  Expect("fontSize1", params.fontSize1, int32("fontSize1", defaults.fontSize1), input);
  Expect("fontSize2", params.fontSize2, int32("fontSize2", defaults.fontSize2), input);
  Expect("fontSize3", params.fontSize3, int32("fontSize3", defaults.fontSize3), input);
  // The centre fields are doubles, but their text must be a whole number: "12" expects 12.0, while
  // "12.5" does not convert and expects 0. The cast gives both arguments the one type that Expect
  // needs.
  Expect("centerX", params.boxData.centerX, static_cast<double>(int32("boxData.centerX", 0)),
         input);
  Expect("centerY", params.boxData.centerY, static_cast<double>(int32("boxData.centerY", 0)),
         input);
  Expect("width", params.boxData.width, int32("boxData.width", defaults.boxData.width), input);
  Expect("height", params.boxData.height, int32("boxData.height", defaults.boxData.height), input);
  // The one field read as unsigned, hence its own expression instead of the int32 helper.
  Expect("upem", params.upem, upem ? UnsignedOf(*upem).value_or(defaults.upem) : defaults.upem,
         input);
  Expect("xFactor", params.xFactor, real("xFactor", defaults.xFactor), input);
  Expect("yFactor", params.yFactor, real("yFactor", defaults.yFactor), input);
  Expect("libraryType", params.libraryType, int32("libraryType", defaults.libraryType), input);
  Expect("merge", params.merge, flag("merge", defaults.merge), input);
  Expect("newLine", params.newLine, flag("newLine", defaults.newLine), input);
  Expect("rowSpacingFactor", params.rowSpacingFactor,
         real("rowSpacingFactor", defaults.rowSpacingFactor), input);
  // No limit applies at this level: zero, negative and huge counts within 32 bits are expected
  // unchanged.
  Expect("copies", params.copies, int32("copies", defaults.copies), input);
  Expect("landscapeMode", params.landscapeMode, flag("landscapeMode", defaults.landscapeMode),
         input);
  Expect("realCode", params.realCode, flag("realCode", defaults.realCode), input);
  return 0;
}

#include "code_list_reference.h"

#include <algorithm>
#include <vector>

#include "code_lists/utf8_decoder.h"
#include "platform/code_page.h"

namespace {

enum class Encoding { Ansi, Utf8, Utf16Le, Utf16Be };

// Control characters, space and "!" to "/" carry no code.
constexpr std::uint32_t kLastLowCharacter = 0x2F;
constexpr std::size_t kMaxHexDigits = 8;

std::uint32_t ValueOf(char c) { return static_cast<unsigned char>(c); }
std::uint32_t ValueOf(char16_t c) { return c; }

template <typename Text>
Text WithoutLowCharacters(Text text) {
  text.erase(std::remove_if(text.begin(), text.end(),
                            [](auto c) { return ValueOf(c) <= kLastLowCharacter; }),
             text.end());
  return text;
}

// A high surrogate followed by a low one is one code; an unpaired surrogate
// carries none.
std::u32string CodesOfUtf16(const std::u16string& text) {
  std::u32string codes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::uint32_t unit = text[i];
    if (unit < 0xD800 || unit > 0xDFFF) {
      codes += static_cast<char32_t>(unit);
    } else if (unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
               text[i + 1] <= 0xDFFF) {
      codes += static_cast<char32_t>(0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    }
  }
  return codes;
}

// Byte lines end at LF; a CR before the LF belongs to the line end.
std::vector<std::string> ByteLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    const bool lineEnd = end != std::string::npos;
    if (!lineEnd) end = bytes.size();
    std::size_t length = end - start;
    if (lineEnd && length > 0 && bytes[end - 1] == '\r') --length;
    lines.push_back(bytes.substr(start, length));
    start = end + 1;
  }
  return lines;
}

// UTF-16 is split at the unit 0x000A, never at a byte of a character.
std::vector<std::u16string> Utf16Lines(const std::string& bytes, bool bigEndian) {
  std::vector<std::u16string> lines(1);
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    const auto unit = static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
    if (unit == u'\n')
      lines.emplace_back();
    else
      lines.back() += unit;
  }
  return lines;
}

Encoding EncodingOf(unsigned char first, unsigned char second) {
  if (first == 0xFF && second == 0xFE) return Encoding::Utf16Le;
  if (first == 0xFE && second == 0xFF) return Encoding::Utf16Be;
  if (first == 0xEF && second == 0xBB) return Encoding::Utf8;
  if (second >= 0xB0 && second <= 0xBF) return Encoding::Utf8;
  return Encoding::Ansi;
}

// The text of every line, low characters dropped, except that the first line
// of an ANSI file is used whole.
std::vector<std::u32string> LineTexts(const std::string& bytes, Encoding encoding) {
  std::vector<std::u32string> texts;
  if (encoding == Encoding::Utf16Le || encoding == Encoding::Utf16Be) {
    for (const std::u16string& line : Utf16Lines(bytes, encoding == Encoding::Utf16Be))
      texts.push_back(CodesOfUtf16(WithoutLowCharacters(line)));
    return texts;
  }
  std::vector<std::string> lines = ByteLines(bytes);
  if (encoding == Encoding::Utf8) {
    // A signature is not text; a file told by its second byte starts at 0.
    if (lines[0].compare(0, 2, "\xEF\xBB") == 0) lines[0].erase(0, 3);
    for (const std::string& line : lines) texts.push_back(DecodeUtf8(WithoutLowCharacters(line)));
    return texts;
  }
  texts.push_back(CodesOfUtf16(NarrowToWide(lines[0])));
  for (std::size_t i = 1; i < lines.size(); ++i)
    texts.push_back(CodesOfUtf16(NarrowToWide(WithoutLowCharacters(lines[i]))));
  return texts;
}

bool IsHexDigit(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'f') || (c >= U'A' && c <= U'F');
}

// One to eight digits, not all zero; anything else adds nothing.
void AppendHexCode(const std::u32string& text, CodeList& codes) {
  if (text.empty() || text.size() > kMaxHexDigits) return;
  if (!std::all_of(text.begin(), text.end(), IsHexDigit)) return;
  const std::uint32_t value = std::stoul(std::string(text.begin(), text.end()), nullptr, 16);
  if (value != 0) codes.push_back(value);
}

}  // namespace

int ReferenceDecodeCodeList(const std::string& bytes, CodeList& codes) {
  const std::size_t firstLineEnd = bytes.find('\n');
  std::string firstLine = bytes.substr(0, firstLineEnd);
  if (firstLineEnd != std::string::npos && !firstLine.empty() && firstLine.back() == '\r')
    firstLine.pop_back();
  if (firstLine.size() < 2) return 0;

  const Encoding encoding =
      EncodingOf(static_cast<unsigned char>(bytes[0]), static_cast<unsigned char>(bytes[1]));
  const std::vector<std::u32string> texts = LineTexts(bytes, encoding);
  const bool hexadecimal = std::all_of(texts[0].begin(), texts[0].end(), IsHexDigit);
  const std::size_t before = codes.size();
  for (const std::u32string& text : texts) {
    if (hexadecimal)
      AppendHexCode(text, codes);
    else
      codes.insert(codes.end(), text.begin(), text.end());
  }
  return static_cast<int>(codes.size() - before);
}

#include "code_lists/code_list_decoder.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/code_page.h"

namespace {

using CodeList = std::vector<std::uint32_t>;

using Encoding = CodeListEncoding;

// Control characters, space and "!" to "/" carry no code.
constexpr std::uint32_t kLastLowCharacter = 0x2F;
constexpr int kMaxHexDigits = 8;
constexpr std::uint32_t kReplacement = 0xFFFD;
// ANSI lines of text go to the code page in batches of about this size.
constexpr std::size_t kBatchBytes = 64 * 1024;
// The list is reserved for the most codes the file can give, up to this;
// it grows beyond as usual.
constexpr std::size_t kMostReserved = std::size_t{1} << 22;

bool IsLow(std::uint32_t c) { return c <= kLastLowCharacter; }

int HexDigitValue(std::uint32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  return -1;
}

bool IsHexText(const CodeList& text) {
  return std::all_of(text.begin(), text.end(),
                     [](std::uint32_t c) { return HexDigitValue(c) >= 0; });
}

// Where the codes of the lines go in the text form: every one into the list.
class TextLines {
 public:
  explicit TextLines(CodeList& codes) : codes_(codes) {}
  void Code(std::uint32_t code) { codes_.push_back(code); }
  void EndLine() {}

 private:
  CodeList& codes_;
};

// In the hexadecimal form a line is one number: one to eight digits, not all
// zero; anything else adds nothing.
class HexLines {
 public:
  explicit HexLines(CodeList& codes) : codes_(codes) {}
  void Code(std::uint32_t code) {
    const int digit = HexDigitValue(code);
    if (digit < 0 || digits_ == kMaxHexDigits) {
      digits_ = kMaxHexDigits + 1;
    } else if (digits_ < kMaxHexDigits) {
      value_ = value_ << 4 | static_cast<std::uint32_t>(digit);
      ++digits_;
    }
  }
  void EndLine() {
    if (digits_ <= kMaxHexDigits && value_ != 0) codes_.push_back(value_);
    value_ = 0;
    digits_ = 0;
  }

 private:
  CodeList& codes_;
  std::uint32_t value_ = 0;
  int digits_ = 0;  // kMaxHexDigits + 1: no number
};

// UTF-16 units to codes: a high surrogate followed by a low one is one code;
// an unpaired surrogate carries none.
template <typename Lines>
class Utf16Codes {
 public:
  explicit Utf16Codes(Lines& lines) : lines_(lines) {}
  void Unit(std::uint32_t unit) {
    if (high_ != 0 && unit >= 0xDC00 && unit <= 0xDFFF) {
      lines_.Code(0x10000 + ((high_ - 0xD800) << 10) + (unit - 0xDC00));
      high_ = 0;
      return;
    }
    high_ = 0;
    if (unit < 0xD800 || unit > 0xDFFF)
      lines_.Code(unit);
    else if (unit <= 0xDBFF)
      high_ = unit;
  }
  void EndLine() {
    high_ = 0;
    lines_.EndLine();
  }

 private:
  Lines& lines_;
  std::uint32_t high_ = 0;
};

// The codes of UTF-8 text, the low bytes left out first: every ill-formed
// sequence (overlong, surrogate, beyond U+10FFFF, cut short) gives one
// U+FFFD. A line end (LF) is a low byte too, but no sequence goes on past it,
// so that many lines decode in one go as each would alone.
template <typename Lines>
void DecodeUtf8Text(const unsigned char* p, const unsigned char* end, Lines& lines) {
  while (p < end) {
    const unsigned lead = *p++;
    if (IsLow(lead)) continue;
    if (lead < 0x80) {
      lines.Code(lead);
      continue;
    }
    int length = 0;
    std::uint32_t code = 0;
    std::uint32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
      length = 2, code = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, code = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, code = lead & 0x07, smallest = 0x10000;
    }
    int taken = 1;
    while (taken < length) {
      // Low bytes inside a sequence are rare: the next byte is most often
      // the continuation itself.
      if (p == end || (*p & 0xC0) != 0x80) {
        while (p < end && IsLow(*p) && *p != '\n') ++p;
        if (p == end || (*p & 0xC0) != 0x80) break;
      }
      code = code << 6 | (*p++ & 0x3F);
      ++taken;
    }
    const bool wellFormed = length > 0 && taken == length && code >= smallest && code <= 0x10FFFF &&
                            (code < 0xD800 || code > 0xDFFF);
    lines.Code(wellFormed ? code : kReplacement);
  }
}

// Byte lines end at LF; the lines after the first go to line(begin, end).
// Their CR before the LF is a low byte, dropped with the others.
template <typename Line>
void ForEachLaterByteLine(const std::string& bytes, std::size_t firstLineEnd, Line line) {
  if (firstLineEnd >= bytes.size()) return;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + firstLineEnd + 1;
  const auto* const end = reinterpret_cast<const unsigned char*>(bytes.data()) + bytes.size();
  while (p < end) {
    const void* found = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
    const auto* lineEnd = found != nullptr ? static_cast<const unsigned char*>(found) : end;
    line(p, lineEnd);
    p = lineEnd + 1;
  }
}

// Lines of text in the ANSI code page, each converted as NarrowToWide
// converts it alone, but many in one conversion: their bytes joined by LF
// convert to the lines' texts joined by U+000A wherever the code page maps
// them all. A batch it does not map is converted line by line.
class AnsiTextLines {
 public:
  explicit AnsiTextLines(TextLines& lines) : codes_(lines) {}

  void Line(const unsigned char* p, const unsigned char* end) {
    for (; p < end; ++p)
      if (!IsLow(*p)) batch_ += static_cast<char>(*p);
    batch_ += '\n';
    if (batch_.size() >= kBatchBytes) Flush();
  }

  // Converts the lines given so far; once more after the last line.
  void Flush() {
    if (batch_.empty()) return;
    wide_.clear();
    if (NarrowToWideStrictly(batch_, wide_)) {
      for (char16_t unit : wide_) {
        if (unit == u'\n')
          codes_.EndLine();
        else
          codes_.Unit(unit);
      }
    } else {
      std::size_t start = 0;
      for (std::size_t end = batch_.find('\n'); end != std::string::npos;
           start = end + 1, end = batch_.find('\n', start)) {
        for (char16_t unit : NarrowToWide(batch_.substr(start, end - start))) codes_.Unit(unit);
        codes_.EndLine();
      }
    }
    batch_.clear();
  }

 private:
  Utf16Codes<TextLines> codes_;
  std::string batch_;
  std::u16string wide_;
};

// The first line's text decides the form; then it is put as the first line
// of that form.
template <typename Lines>
void PutFirstLine(const CodeList& text, Lines& lines) {
  for (std::uint32_t code : text) lines.Code(code);
  lines.EndLine();
}

// Hexadecimal lines in bytes: the low bytes left out, every other byte taken
// as the character it is, so that one from 0x80 on makes the line no number.
void PutHexByteLines(const std::string& bytes, std::size_t firstLineEnd, const CodeList& first,
                     CodeList& codes) {
  HexLines lines(codes);
  PutFirstLine(first, lines);
  ForEachLaterByteLine(bytes, firstLineEnd,
                       [&lines](const unsigned char* p, const unsigned char* end) {
                         for (; p < end; ++p)
                           if (!IsLow(*p)) lines.Code(*p);
                         lines.EndLine();
                       });
}

// ANSI: the first line is converted whole, low bytes and all.
void DecodeAnsi(const std::string& bytes, std::size_t firstLineEnd, std::size_t firstLength,
                CodeList& codes) {
  CodeList first;
  TextLines firstLines(first);
  Utf16Codes<TextLines> firstCodes(firstLines);
  for (char16_t unit : NarrowToWide(bytes.substr(0, firstLength))) firstCodes.Unit(unit);
  if (IsHexText(first)) {
    // Hexadecimal digits are ASCII, which the code page leaves as it is,
    // and no code page makes a digit of a byte from 0x80 on.
    PutHexByteLines(bytes, firstLineEnd, first, codes);
    return;
  }
  TextLines lines(codes);
  PutFirstLine(first, lines);
  AnsiTextLines ansi(lines);
  ForEachLaterByteLine(bytes, firstLineEnd, [&ansi](auto p, auto end) { ansi.Line(p, end); });
  ansi.Flush();
}

// UTF-8: a signature is not text; a file told by its second byte starts at 0.
void DecodeUtf8(const std::string& bytes, std::size_t firstLineEnd, std::size_t firstLength,
                CodeList& codes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t start =
      data[0] == 0xEF && data[1] == 0xBB ? std::min<std::size_t>(3, firstLength) : 0;
  CodeList first;
  TextLines firstLines(first);
  DecodeUtf8Text(data + start, data + firstLength, firstLines);
  if (IsHexText(first)) {
    // Bytes from 0x80 on decode to no digit, whether well-formed or not.
    PutHexByteLines(bytes, firstLineEnd, first, codes);
    return;
  }
  TextLines lines(codes);
  PutFirstLine(first, lines);
  if (firstLineEnd < bytes.size())
    DecodeUtf8Text(data + firstLineEnd + 1, data + bytes.size(), lines);
}

// UTF-16 is split at the unit 0x000A, never at a byte of a character; a
// trailing odd byte is no unit.
template <bool kBigEndian>
class Utf16Units {
 public:
  explicit Utf16Units(const std::string& bytes)
      : p_(reinterpret_cast<const unsigned char*>(bytes.data()) + 2),
        end_(reinterpret_cast<const unsigned char*>(bytes.data()) + bytes.size() -
             bytes.size() % 2) {}

  // Puts the units of the next line, low ones left out; false after the last.
  template <typename Codes>
  bool PutLine(Codes& codes) {
    if (done_) return false;
    for (; p_ < end_; p_ += 2) {
      const std::uint32_t unit = kBigEndian ? (p_[0] << 8 | p_[1]) : (p_[1] << 8 | p_[0]);
      if (unit == '\n') {
        p_ += 2;
        codes.EndLine();
        return true;
      }
      if (!IsLow(unit)) codes.Unit(unit);
    }
    done_ = true;
    codes.EndLine();
    return true;
  }

 private:
  const unsigned char* p_;
  const unsigned char* const end_;
  bool done_ = false;
};

template <bool kBigEndian, typename Lines>
void PutUtf16Lines(const CodeList& first, Utf16Units<kBigEndian>& units, Lines lines) {
  PutFirstLine(first, lines);
  Utf16Codes<Lines> codes(lines);
  while (units.PutLine(codes)) {
  }
}

template <bool kBigEndian>
void DecodeUtf16(const std::string& bytes, CodeList& codes) {
  Utf16Units<kBigEndian> units(bytes);
  CodeList first;
  TextLines firstLines(first);
  Utf16Codes<TextLines> firstCodes(firstLines);
  units.PutLine(firstCodes);
  if (IsHexText(first))
    PutUtf16Lines(first, units, HexLines(codes));
  else
    PutUtf16Lines(first, units, TextLines(codes));
}

// The most codes the file can give: every code takes a byte at least, a
// UTF-16 unit in UTF-16.
std::size_t MostCodes(std::size_t size, Encoding encoding) {
  const bool utf16 = encoding == Encoding::Utf16Le || encoding == Encoding::Utf16Be;
  return std::min(utf16 ? size / 2 : size, kMostReserved);
}

}  // namespace

int DecodeCodeList(const std::string& bytes, CodeList& codes) {
  const void* found = std::memchr(bytes.data(), '\n', bytes.size());
  const std::size_t firstLineEnd =
      found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data())
                       : bytes.size();
  std::size_t firstLength = firstLineEnd;
  if (found != nullptr && firstLength > 0 && bytes[firstLength - 1] == '\r') --firstLength;
  if (firstLength < 2) return 0;

  const Encoding encoding = CodeListEncodingOf(static_cast<unsigned char>(bytes[0]),
                                               static_cast<unsigned char>(bytes[1]));
  const std::size_t before = codes.size();
  codes.reserve(before + MostCodes(bytes.size(), encoding));
  switch (encoding) {
    case Encoding::Ansi:
      DecodeAnsi(bytes, firstLineEnd, firstLength, codes);
      break;
    case Encoding::Utf8:
      DecodeUtf8(bytes, firstLineEnd, firstLength, codes);
      break;
    case Encoding::Utf16Le:
      DecodeUtf16<false>(bytes, codes);
      break;
    case Encoding::Utf16Be:
      DecodeUtf16<true>(bytes, codes);
      break;
  }
  return static_cast<int>(codes.size() - before);
}

CodeListEncoding CodeListEncodingOf(unsigned char first, unsigned char second) {
  if (first == 0xFF && second == 0xFE) return Encoding::Utf16Le;
  if (first == 0xFE && second == 0xFF) return Encoding::Utf16Be;
  if (first == 0xEF && second == 0xBB) return Encoding::Utf8;
  if (second >= 0xB0 && second <= 0xBF) return Encoding::Utf8;
  return Encoding::Ansi;
}

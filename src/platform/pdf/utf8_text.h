#ifndef OUTPUT_PRINT_PLATFORM_PDF_UTF8_TEXT_H
#define OUTPUT_PRINT_PLATFORM_PDF_UTF8_TEXT_H

#include <cstdint>
#include <string>

// cairo and fontconfig take UTF-8; the sheets give UTF-16 and code points.

inline void AppendUtf8(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
    return;
  }
  const int tail = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
  out += static_cast<char>((tail == 1 ? 0xC0 : tail == 2 ? 0xE0 : 0xF0) | c >> (6 * tail));
  for (int k = tail - 1; k >= 0; --k) out += static_cast<char>(0x80 | (c >> (6 * k) & 0x3F));
}

// The code point at text[i], a surrogate pair taken whole; i moves past it.
inline std::uint32_t NextCodePoint(const char16_t* text, std::size_t length, std::size_t& i) {
  std::uint32_t c = text[i++];
  if (c >= 0xD800 && c < 0xDC00 && i < length && text[i] >= 0xDC00 && text[i] < 0xE000)
    c = 0x10000 + ((c - 0xD800) << 10) + (text[i++] - 0xDC00);
  return c;
}

inline std::string Utf8Of(const std::u16string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();)
    AppendUtf8(out, NextCodePoint(text.data(), text.size(), i));
  return out;
}

#endif  // OUTPUT_PRINT_PLATFORM_PDF_UTF8_TEXT_H

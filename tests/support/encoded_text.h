// Writing characters into the bytes of a file, as UTF-8 or UTF-16 of either
// byte order, for tests, fuzz targets and the benchmark that make code list
// files. Nothing is checked: a lone surrogate is written as it is.
#ifndef OUTPUT_PRINT_TESTS_ENCODED_TEXT_H
#define OUTPUT_PRINT_TESTS_ENCODED_TEXT_H

#include <cstdint>
#include <string>

inline void AppendUtf8(std::string& bytes, std::uint32_t c) {
  if (c < 0x80) {
    bytes += static_cast<char>(c);
    return;
  }
  const int continuations = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
  const unsigned lead = continuations == 1 ? 0xC0 : continuations == 2 ? 0xE0 : 0xF0;
  bytes += static_cast<char>(lead | c >> (6 * continuations));
  for (int i = continuations - 1; i >= 0; --i)
    bytes += static_cast<char>(0x80 | ((c >> (6 * i)) & 0x3F));
}

inline void AppendUtf16Unit(std::string& bytes, std::uint32_t unit, bool bigEndian) {
  const char high = static_cast<char>(unit >> 8);
  const char low = static_cast<char>(unit & 0xFF);
  bytes += bigEndian ? high : low;
  bytes += bigEndian ? low : high;
}

// A surrogate pair above U+FFFF.
inline void AppendUtf16(std::string& bytes, std::uint32_t c, bool bigEndian) {
  if (c < 0x10000) return AppendUtf16Unit(bytes, c, bigEndian);
  AppendUtf16Unit(bytes, 0xD800 + ((c - 0x10000) >> 10), bigEndian);
  AppendUtf16Unit(bytes, 0xDC00 + ((c - 0x10000) & 0x3FF), bigEndian);
}

#endif  // OUTPUT_PRINT_TESTS_ENCODED_TEXT_H

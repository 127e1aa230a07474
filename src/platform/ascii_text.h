#ifndef OUTPUT_PRINT_PLATFORM_ASCII_TEXT_H
#define OUTPUT_PRINT_PLATFORM_ASCII_TEXT_H

#include <string>

// ASCII text (numbers, dates, hexadecimal codes) as UTF-16, unit by unit:
// no code page is needed for it.
inline std::u16string AsciiToWide(const char* text) {
  std::u16string wide;
  for (; *text != '\0'; ++text) wide.push_back(static_cast<char16_t>(*text));
  return wide;
}

#endif  // OUTPUT_PRINT_PLATFORM_ASCII_TEXT_H

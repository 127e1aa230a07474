#ifndef OUTPUT_PRINT_PLATFORM_CODE_PAGE_H
#define OUTPUT_PRINT_PLATFORM_CODE_PAGE_H

#include <string>

// Conversions between the system's ANSI code page and UTF-16. A null pointer
// or a failed conversion gives the empty string.
std::u16string NarrowToWide(const char* text);
std::u16string NarrowToWide(const std::string& text);
std::string WideToNarrow(const std::u16string& text);

// Appends the UTF-16 of narrow text to wide in one conversion, and fails
// (wide as it was) where the code page maps a byte sequence to no
// character. What it converts, it converts as NarrowToWide would the pieces
// between the bytes 0x0A one by one, each 0x0A giving a unit 0x000A: no
// character of an ANSI code page takes in a byte 0x0A.
bool NarrowToWideStrictly(const std::string& text, std::u16string& wide);

#endif  // OUTPUT_PRINT_PLATFORM_CODE_PAGE_H

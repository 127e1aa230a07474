#ifndef OUTPUT_PRINT_PLATFORM_CODE_PAGE_H
#define OUTPUT_PRINT_PLATFORM_CODE_PAGE_H

#include <string>

// Conversions between the system's ANSI code page and UTF-16. A null pointer
// or a failed conversion gives the empty string.
std::u16string NarrowToWide(const char* text);
std::u16string NarrowToWide(const std::string& text);
std::string WideToNarrow(const std::u16string& text);

#endif  // OUTPUT_PRINT_PLATFORM_CODE_PAGE_H

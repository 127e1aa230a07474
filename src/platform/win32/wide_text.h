#ifndef OUTPUT_PRINT_PLATFORM_WIN32_WIDE_TEXT_H
#define OUTPUT_PRINT_PLATFORM_WIN32_WIDE_TEXT_H

#include <string>

// UTF-16 text as Win32 takes it: on Windows wchar_t is a UTF-16 unit.
static_assert(sizeof(wchar_t) == sizeof(char16_t), "wchar_t holds one UTF-16 unit");

inline const wchar_t* Wide(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }
inline const wchar_t* Wide(const std::u16string& text) { return Wide(text.c_str()); }

// The characters of text for a Win32 call to fill.
inline wchar_t* WideBuffer(std::u16string& text) { return reinterpret_cast<wchar_t*>(&text[0]); }

// What a Win32 call wrote into a buffer, as UTF-16.
inline const char16_t* Utf16(const wchar_t* text) {
  return reinterpret_cast<const char16_t*>(text);
}

#endif  // OUTPUT_PRINT_PLATFORM_WIN32_WIDE_TEXT_H

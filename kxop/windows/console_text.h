#ifndef OUTPUT_PRINT_KXOP_WINDOWS_CONSOLE_TEXT_H
#define OUTPUT_PRINT_KXOP_WINDOWS_CONSOLE_TEXT_H

#include <cstdio>
#include <optional>
#include <string>

// Writes UTF-16 text to a standard stream: to a console as is, elsewhere
// (a pipe, a file, a Linux terminal under Wine) as UTF-8.
void WriteText(std::FILE* stream, const std::wstring& text);

// One line on standard error, after "kxop: " (and "warning: " for Warn).
void Say(const std::wstring& line);
void Warn(const std::wstring& line);

// Text in the system's ANSI code page (paths, messages), for the console.
std::wstring FromAnsi(const std::string& text);

// Text for a name in the ANSI code page, or nothing when a character has
// no ANSI one.
std::optional<std::string> ToAnsi(const std::wstring& text);

// A GBK message of the result table, for the console.
std::wstring FromGbk(const char* text);

#endif  // OUTPUT_PRINT_KXOP_WINDOWS_CONSOLE_TEXT_H

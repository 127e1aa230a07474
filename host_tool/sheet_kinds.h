#ifndef OUTPUT_PRINT_HOST_TOOL_SHEET_KINDS_H
#define OUTPUT_PRINT_HOST_TOOL_SHEET_KINDS_H

#include <cstdint>
#include <optional>
#include <string>

// The six kinds of sample sheet by number and by name, as the command line
// takes them.
struct SheetKindName {
  std::int32_t kind;
  const char* name;
  bool testPrintable;  // KXOP_TestPrinter prints it
};

// The row of a kind, or null for a number that names none.
const SheetKindName* FindSheetKind(std::int32_t kind);

// A kind written as its number (0 to 5) or its name (bold-and-thin, list,
// contrast, text, library, multi-contrast; any case).
std::optional<std::int32_t> ParseSheetKind(const std::string& text);

// "0 bold-and-thin, 1 list, ..., 5 multi-contrast".
std::string SheetKindList();

#endif  // OUTPUT_PRINT_HOST_TOOL_SHEET_KINDS_H

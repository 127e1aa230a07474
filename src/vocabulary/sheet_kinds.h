#ifndef OUTPUT_PRINT_VOCABULARY_SHEET_KINDS_H
#define OUTPUT_PRINT_VOCABULARY_SHEET_KINDS_H

#include <cstdint>
#include <optional>
#include <string>

// A kind of sample sheet by number and by name (output_print_kind_rows.h).
struct SheetKindName {
  std::int32_t kind;
  const char* name;
  bool testPrintable;  // KXOP_TestPrinter prints it
};

// The row of a kind, or null for a number that names none.
const SheetKindName* FindSheetKind(std::int32_t kind);

// A kind written as its number or its name (any case).
std::optional<std::int32_t> ParseSheetKind(const std::string& text);

// "0 bold-and-thin, 1 list, ..., 5 multi-contrast".
std::string SheetKindList();

// The names of the kinds KXOP_TestPrinter does not print: "multi-contrast".
std::string UntestedKindNames();

#endif  // OUTPUT_PRINT_VOCABULARY_SHEET_KINDS_H

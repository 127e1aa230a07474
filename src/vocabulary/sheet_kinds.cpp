/*
 * Turns the shared kind rows into one constant table that every lookup, parse and listing here
 * walks in row order. A new row therefore reaches all of them at once.
 */
#include "vocabulary/sheet_kinds.h"

#include <algorithm>
#include <cctype>

#include "output_print.h"

namespace {

constexpr SheetKindName kKinds[] = {
#define OUTPUT_PRINT_KIND(name, number, commandName, testPrinted) \
  {number, commandName, testPrinted != 0},
#include "output_print_kind_rows.h"
#undef OUTPUT_PRINT_KIND
};

std::string LowerCase(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for negative char values.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

const SheetKindName* FindSheetKind(std::int32_t kind) {
  for (const SheetKindName& row : kKinds)
    if (row.kind == kind) return &row;
  return nullptr;
}

std::optional<std::int32_t> ParseSheetKind(const std::string& text) {
  const std::string name = LowerCase(text);
  // The number must match in full as std::to_string writes it, so "01" or "+1" does not name kind
  // 1.
  for (const SheetKindName& row : kKinds)
    if (name == row.name || name == std::to_string(row.kind)) return row.kind;
  return std::nullopt;
}

std::string SheetKindList() {
  std::string list;
  // The separator precedes each entry but the first, which is recognised by the list still being
  // empty.
  for (const SheetKindName& row : kKinds)
    list += (list.empty() ? "" : ", ") + std::to_string(row.kind) + " " + row.name;
  return list;
}

std::string UntestedKindNames() {
  std::string names;
  for (const SheetKindName& row : kKinds)
    if (!row.testPrintable) names += (names.empty() ? "" : ", ") + std::string(row.name);
  return names;
}

#ifndef OUTPUT_PRINT_SHEETS_LIBRARY_REPERTOIRES_H
#define OUTPUT_PRINT_SHEETS_LIBRARY_REPERTOIRES_H

#include <cstdint>

#include "sheets/code_list.h"

// The built-in repertoires of the library sheet, by library type:
// 0 the 6763 GB 2312 hanzi in GB 2312 code order, 2 the 7075 codes of the
// extended repertoire in its own order, 1 the 7016 of them kept in the
// ascending one, ascending.
bool IsLibraryType(std::int32_t type);
// Only for a type that IsLibraryType accepts.
const CodeList& LibraryRepertoire(std::int32_t type);

#endif  // OUTPUT_PRINT_SHEETS_LIBRARY_REPERTOIRES_H

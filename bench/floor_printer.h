// The floor of a test print: a program that makes on the default printer
// the GDI calls a sheet made and nothing else.
#ifndef OUTPUT_PRINT_BENCH_FLOOR_PRINTER_H
#define OUTPUT_PRINT_BENCH_FLOOR_PRINTER_H

#include <vector>

#include "surface_calls.h"

// Opens the default printer's device context, starts a document of the
// given name, replays the calls through the library's own GDI surface (the
// same GDI calls the sheet's surface made) and ends the document. False
// when the printer or the document cannot be opened or ended.
bool PrintRecordedCalls(const std::vector<SurfaceCall>& calls, const wchar_t* name);

#endif  // OUTPUT_PRINT_BENCH_FLOOR_PRINTER_H

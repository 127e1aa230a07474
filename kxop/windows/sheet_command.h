#ifndef OUTPUT_PRINT_KXOP_WINDOWS_SHEET_COMMAND_H
#define OUTPUT_PRINT_KXOP_WINDOWS_SHEET_COMMAND_H

#include <string>

// kxop sheet FILE: prints a sheet of kxop's own (sheet_plot.h) as the
// document "kxop sheet NAME" on the default printer, through the same GDI
// printer path the DLL's sheets take. Returns the exit status: 2 for a file
// that cannot be read or is no sheet, 1 when a printer call fails (named
// with its value).
int PrintSheet(const std::string& file);

#endif  // OUTPUT_PRINT_KXOP_WINDOWS_SHEET_COMMAND_H

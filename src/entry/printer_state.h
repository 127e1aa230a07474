#ifndef OUTPUT_PRINT_ENTRY_PRINTER_STATE_H
#define OUTPUT_PRINT_ENTRY_PRINTER_STATE_H

#include <cstdint>

#include "output_print.h"

// The spooler name of the suite's sample printer.
extern const char16_t kSamplePrinterName[];

// 0 for no condition, else the code (69..93) of the first status bit set in
// the order of the Windows names; 89 for bits that none of them name.
ResultCode ResultOfPrinterStatus(std::uint32_t status);

// Asks the spooler for the sample printer's status: 0, 69..93, or 94 when the
// printer cannot be opened or described.
ResultCode QuerySamplePrinterState();

#endif  // OUTPUT_PRINT_ENTRY_PRINTER_STATE_H

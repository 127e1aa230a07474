#ifndef OUTPUT_PRINT_ENTRY_PRINTER_STATE_H
#define OUTPUT_PRINT_ENTRY_PRINTER_STATE_H

#include <cstdint>

#include "output_print.h"

// The spooler name of the suite's sample printer.
extern const char16_t kSamplePrinterName[];

// 0 for no condition, else the code (kPrinterBusy to kPrinterWarmingUp) of
// the first status bit set, in the order of the Windows names;
// kPrinterStatusUnknown for bits that none of them name.
ResultCode ResultOfPrinterStatus(std::uint32_t status);

// Asks the spooler for a printer's status: as ResultOfPrinterStatus, or
// kPrinterStateUnreadable when the printer cannot be opened or described.
ResultCode QueryPrinterState(const char16_t* printerName);

#endif  // OUTPUT_PRINT_ENTRY_PRINTER_STATE_H

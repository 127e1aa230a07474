#ifndef OUTPUT_PRINT_PLATFORM_PRINTER_STATUS_H
#define OUTPUT_PRINT_PLATFORM_PRINTER_STATUS_H

#include <cstdint>

// Asks the print spooler once for a printer's status bits (PRINTER_INFO_2's
// Status). False when the printer cannot be opened or described.
bool ReadPrinterStatus(const char16_t* printerName, std::uint32_t& status);

#endif  // OUTPUT_PRINT_PLATFORM_PRINTER_STATUS_H

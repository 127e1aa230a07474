#include "platform/printer_status.h"

// No print spooler here: every printer is one that cannot be opened.
bool ReadPrinterStatus(const char16_t*, std::uint32_t&) { return false; }

/*
 * Fetches a printer's status bits in two spooler queries, one for the size and one for the data,
 * and reports the step that failed. The caller's status is written only on success.
 */
#include <windows.h>

#include "platform/printer_status.h"
#include "platform/win32/failed_win32_call.h"
#include "platform/win32/wide_text.h"

bool ReadPrinterStatus(const char16_t* printerName, std::uint32_t& status) {
  bool read = true;
  HANDLE printer = nullptr;
  auto* name = const_cast<wchar_t*>(Wide(printerName));
  if (!OpenPrinterW(name, &printer, nullptr)) {
    ReportWin32Failure("OpenPrinterW", 0, printerName);
    read = false;
    printer = nullptr;
  }
  DWORD needed = 0;
  // The size exceeds the structure's own, because the strings it points to are stored in the same
  // block.
  if (read) GetPrinterW(printer, 2, nullptr, 0, &needed);  // only the size is wanted
  HGLOBAL block = GlobalAlloc(GMEM_ZEROINIT, needed);
  if (read) {
    auto* info = static_cast<BYTE*>(block);
    read = block != nullptr && GetPrinterW(printer, 2, info, needed, &needed);
    if (!read) ReportWin32Failure(block == nullptr ? "GlobalAlloc" : "GetPrinterW", 0, printerName);
    if (read) status = reinterpret_cast<PRINTER_INFO_2W*>(info)->Status;
  }
  if (block != nullptr) GlobalFree(block);
  if (printer != nullptr) ClosePrinter(printer);
  return read;
}

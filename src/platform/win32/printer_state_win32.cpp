/*
 * Reads the sample printer's status from the spooler and turns it into a result code. A failed
 * step sets the result to 94 and skips the later queries, while the clean-up at the end runs on
 * every path.
 */
#include <windows.h>

#include "entry/printer_state.h"

namespace {

constexpr ResultCode kStateUnreadable = 94;

}  // namespace

ResultCode QuerySamplePrinterState() {
  ResultCode r = 0;
  HANDLE printer = nullptr;
  auto* name = const_cast<wchar_t*>(reinterpret_cast<const wchar_t*>(kSamplePrinterName));
  if (!OpenPrinterW(name, &printer, nullptr)) {
    r = kStateUnreadable;
    printer = nullptr;
  }
  DWORD needed = 0;
  if (r == 0) GetPrinterW(printer, 2, nullptr, 0, &needed);  // only the size is wanted
  // Without GMEM_MOVEABLE the block is fixed, so its handle is also its address and needs no lock.
  HGLOBAL block = GlobalAlloc(GMEM_ZEROINIT, needed);
  if (r == 0) {
    auto* info = static_cast<BYTE*>(block);
    if (block == nullptr || !GetPrinterW(printer, 2, info, needed, &needed)) {
      r = kStateUnreadable;
    } else {
      r = ResultOfPrinterStatus(reinterpret_cast<PRINTER_INFO_2W*>(info)->Status);
    }
  }
  if (block != nullptr) GlobalFree(block);
  if (printer != nullptr) ClosePrinter(printer);
  return r;
}

/*
 * Gets the default printer's device context without showing a dialog, replays the recorded calls
 * into one document and releases what it was given.
 */
#include "floor_printer.h"

#include <windows.h>

#include "output_print_gdi.h"

bool PrintRecordedCalls(const std::vector<SurfaceCall>& calls, const wchar_t* name) {
  PRINTDLGW dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.Flags = PD_RETURNDC | PD_RETURNDEFAULT;
  const bool opened = PrintDlgW(&dialog) && dialog.hDC != nullptr;
  bool printed = false;
  if (opened) {
    DOCINFOW info = {};
    info.cbSize = sizeof info;
    info.lpszDocName = name;
    if (StartDocW(dialog.hDC, &info) > 0) {
      GdiSurface surface(dialog.hDC);
      Replay(calls, surface);
      printed = EndDoc(dialog.hDC) > 0;
    }
    DeleteDC(dialog.hDC);
  }
  // PrintDlgW hands over these two memory blocks, and the caller must free them.
  if (dialog.hDevMode != nullptr) GlobalFree(dialog.hDevMode);
  if (dialog.hDevNames != nullptr) GlobalFree(dialog.hDevNames);
  return printed;
}

/*
 * Prints on the default printer by way of the common print dialog's record. Opening fills the
 * record, builds the surface on the device context it returns and starts the document; closing
 * ends the document, aborting cancels it, and both then free the context and the settings. The
 * started flag tells whether there is a document to end, so a second close or an abort after it
 * does nothing. A failed open leaves what it got in the record, for a close, an abort or the
 * destructor to free.
 */
#include "platform/win32/printer_document.h"

#include "output_print_results.h"

static_assert(sizeof(PRINTDLGW) == 66, "the print dialog record of the 32-bit build");
static_assert(sizeof(DOCINFOW) == 20, "the document information of the 32-bit build");

namespace {

void SetLandscapeA4(PRINTDLGW& dialog) {
  auto* mode = static_cast<DEVMODEW*>(GlobalLock(dialog.hDevMode));
  if (mode == nullptr) return;
  mode->dmOrientation = DMORIENT_LANDSCAPE;
  mode->dmPaperSize = DMPAPER_A4;
  // The context was made from the settings before this edit, so it takes the new paper only
  // through this call.
  ResetDCW(dialog.hDC, mode);
  GlobalUnlock(dialog.hDevMode);
}

void FreeSettings(PRINTDLGW& dialog) {
  if (dialog.hDevMode != nullptr) GlobalFree(dialog.hDevMode);
  if (dialog.hDevNames != nullptr) GlobalFree(dialog.hDevNames);
  dialog.hDevMode = nullptr;
  dialog.hDevNames = nullptr;
}

void Release(PrinterDocument& document) {
  document.started = false;
  if (document.dialog.hDC != nullptr) DeleteDC(document.dialog.hDC);
  document.dialog.hDC = nullptr;
  FreeSettings(document.dialog);
}

}  // namespace

PrinterDocument::~PrinterDocument() { AbortPrinterDocument(*this); }

ResultCode OpenPrinterDocument(PrinterDocument& document, std::u16string name,
                               std::uint16_t fromPage, std::uint16_t toPage, bool landscape) {
  PRINTDLGW& dialog = document.dialog;
  // PD_RETURNDEFAULT needs both settings handles null on entry. Nothing is freed here, so an
  // earlier document must be closed first.
  dialog = {};
  dialog.lStructSize = sizeof(PRINTDLGW);
  dialog.Flags = PD_PAGENUMS | PD_RETURNDC | PD_USEDEVMODECOPIESANDCOLLATE | PD_RETURNDEFAULT;
  dialog.nFromPage = fromPage;
  dialog.nToPage = toPage;
  dialog.nMinPage = 1;
  dialog.nMaxPage = 0xFFFF;
  dialog.nCopies = 1;
  if (!PrintDlgW(&dialog) || dialog.hDC == nullptr) return kPrintDialogFailed;
  if (landscape) SetLandscapeA4(dialog);
  document.surface = std::make_unique<GdiSurface>(dialog.hDC);

  DOCINFOW info = {};
  info.cbSize = sizeof(DOCINFOW);
  info.lpszDocName = reinterpret_cast<const wchar_t*>(name.c_str());
  if (StartDocW(dialog.hDC, &info) <= 0) return kStartDocFailed;
  document.started = true;
  return 0;
}

ResultCode ClosePrinterDocument(PrinterDocument& document) {
  ResultCode r = 0;
  if (document.started && EndDoc(document.dialog.hDC) <= 0) r = kStartDocFailed;
  Release(document);
  return r;
}

void AbortPrinterDocument(PrinterDocument& document) {
  if (document.started) AbortDoc(document.dialog.hDC);
  Release(document);
}

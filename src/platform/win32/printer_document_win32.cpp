/*
 * Supplies the printer table's entry that opens a document on the default printer. Start gets the
 * device context and settings from the print dialog record, puts a reporting surface over the
 * context and starts the document; Close or Abort then ends it and frees both. Failed Win32 calls
 * are reported with the document's name, and the error code is cleared before the page and
 * document calls so that a stale one is not reported. The started_ flag keeps Close, Abort and the
 * destructor from ending a document twice.
 */
#include <windows.h>

#include <cstdio>

#include "output_print_gdi.h"
#include "output_print_results.h"
#include "platform/printer_document.h"
#include "platform/win32/failed_win32_call.h"
#include "platform/win32/wide_text.h"

// The 32-bit headers pack this record to single bytes: 24 bytes, five 2-byte page fields and 32
// more make 66, where normal alignment would give 68. PrintDlgW checks lStructSize, so a build
// with another layout must stop here.
static_assert(sizeof(PRINTDLGW) == 66, "the print dialog record of the 32-bit build");
static_assert(sizeof(DOCINFOW) == 20, "the document information of the 32-bit build");

namespace {

// A failure leaves the printer's own orientation and paper, so the document
// still prints; the report says why it is not across.
void SetLandscapeA4(PRINTDLGW& dialog, const std::u16string& document) {
  // hDevMode is a movable global block: the pointer holds only between this lock and the unlock
  // below.
  auto* mode = static_cast<DEVMODEW*>(GlobalLock(dialog.hDevMode));
  if (mode == nullptr) {
    ReportWin32Failure("GlobalLock", 0, document);
    return;
  }
  mode->dmOrientation = DMORIENT_LANDSCAPE;
  mode->dmPaperSize = DMPAPER_A4;
  // Changing the settings block alone does not touch the existing context; ResetDCW applies it.
  // This has to happen before a page is started, as the call is not allowed inside one.
  if (ResetDCW(dialog.hDC, mode) == nullptr) ReportWin32Failure("ResetDCW", 0, document);
  GlobalUnlock(dialog.hDevMode);
}

std::u16string HexText(DWORD value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%lX", static_cast<unsigned long>(value));
  return AsciiToWide(text);
}

// The printer's surface: a page that does not start or end is reported with
// its document.
class DocumentSurface final : public GdiSurface {
 public:
  // The name is copied, so the surface can report it without relying on the caller's string.
  DocumentSurface(HDC printer, const std::u16string& document)
      : GdiSurface(printer), document_(document) {}

  std::int32_t StartPage() override {
    SetLastError(0);
    return Checked("StartPage", GdiSurface::StartPage());
  }
  std::int32_t EndPage() override {
    SetLastError(0);
    return Checked("EndPage", GdiSurface::EndPage());
  }

 private:
  // Passes the value through unchanged, so the sheet still sees the failure and decides what to
  // do. Zero counts as failed, like a negative value.
  std::int32_t Checked(const char* call, std::int32_t value) {
    if (value <= 0) ReportWin32Failure(call, value, document_);
    return value;
  }

  std::u16string document_;
};

void FreeSettings(PRINTDLGW& dialog) {
  if (dialog.hDevMode != nullptr) GlobalFree(dialog.hDevMode);
  if (dialog.hDevNames != nullptr) GlobalFree(dialog.hDevNames);
  dialog.hDevMode = nullptr;
  dialog.hDevNames = nullptr;
}

// The print dialog record that made the device context, and the surface
// over that context.
class DefaultPrinterDocument : public PrinterDocument {
 public:
  // Frees the context and settings even when Start failed halfway. In a destructor the call
  // reaches this class's own Abort, and after a Close it finds nothing left to do.
  ~DefaultPrinterDocument() override { Abort(); }

  // Meant to run once on a new object: the record must still be zeroed, because PD_RETURNDEFAULT
  // requires null settings handles. A failure at any step leaves the clean-up to the destructor.
  ResultCode Start(const std::u16string& name, std::uint16_t fromPage, std::uint16_t toPage,
                   bool landscape) {
    dialog_.lStructSize = sizeof(PRINTDLGW);
    dialog_.Flags = PD_PAGENUMS | PD_RETURNDC | PD_USEDEVMODECOPIESANDCOLLATE | PD_RETURNDEFAULT;
    dialog_.nFromPage = fromPage;
    dialog_.nToPage = toPage;
    dialog_.nMinPage = 1;
    dialog_.nMaxPage = 0xFFFF;
    dialog_.nCopies = 1;
    document_ = u"document " + name;
    const BOOL chosen = PrintDlgW(&dialog_);
    if (!chosen || dialog_.hDC == nullptr) {
      // PDERR_NODEFAULTPRN (0x1008): there is no default printer.
      ReportFailedCall({"PrintDlgW", chosen, document_,
                        u"CommDlgExtendedError " + HexText(CommDlgExtendedError())});
      return kPrintDialogFailed;
    }
    if (landscape) SetLandscapeA4(dialog_, document_);
    surface_ = std::make_unique<DocumentSurface>(dialog_.hDC, document_);

    DOCINFOW info = {};
    info.cbSize = sizeof(DOCINFOW);
    info.lpszDocName = Wide(name);
    // The document calls do not always set an error code when they fail:
    // an earlier call's code must not be reported as theirs.
    SetLastError(0);
    const int job = StartDocW(dialog_.hDC, &info);
    if (job <= 0) {
      ReportWin32Failure("StartDocW", job, document_);
      return kStartDocFailed;
    }
    started_ = true;
    return 0;
  }

  // Valid only after Start has returned 0, since the pointer is null until then.
  DrawingSurface& Surface() override { return *surface_; }

  ResultCode Close() override {
    ResultCode r = 0;
    if (started_) {
      SetLastError(0);
      const int ended = EndDoc(dialog_.hDC);
      if (ended <= 0) {
        ReportWin32Failure("EndDoc", ended, document_);
        r = kStartDocFailed;
      }
    }
    Release();
    return r;
  }

  void Abort() override {
    if (started_) {
      SetLastError(0);
      const int aborted = AbortDoc(dialog_.hDC);
      if (aborted <= 0) ReportWin32Failure("AbortDoc", aborted, document_);
    }
    Release();
  }

 private:
  // Each handle is set to null once freed, so this may run again. The surface object stays, though
  // its context is gone.
  void Release() {
    started_ = false;
    if (dialog_.hDC != nullptr) DeleteDC(dialog_.hDC);
    dialog_.hDC = nullptr;
    FreeSettings(dialog_);
  }

  PRINTDLGW dialog_ = {};
  std::u16string document_;  // what reports name
  std::unique_ptr<GdiSurface> surface_;
  bool started_ = false;
};

ResultCode OpenDefaultPrinterDocument(const std::u16string& name, std::uint16_t fromPage,
                                      std::uint16_t toPage, bool landscape,
                                      std::unique_ptr<PrinterDocument>& document) {
  auto opened = std::make_unique<DefaultPrinterDocument>();
  const ResultCode result = opened->Start(name, fromPage, toPage, landscape);
  // Handed over only when started; otherwise the caller's pointer is untouched and the new object
  // frees its handles on return.
  if (result == 0) document = std::move(opened);
  return result;
}

}  // namespace

PrinterCalls& Printer() {
  static PrinterCalls calls = {OpenDefaultPrinterDocument};
  return calls;
}

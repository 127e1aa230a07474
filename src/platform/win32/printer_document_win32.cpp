#include <windows.h>

#include "output_print_gdi.h"
#include "output_print_results.h"
#include "platform/printer_document.h"
#include "platform/win32/wide_text.h"

static_assert(sizeof(PRINTDLGW) == 66, "the print dialog record of the 32-bit build");
static_assert(sizeof(DOCINFOW) == 20, "the document information of the 32-bit build");

namespace {

void SetLandscapeA4(PRINTDLGW& dialog) {
  auto* mode = static_cast<DEVMODEW*>(GlobalLock(dialog.hDevMode));
  if (mode == nullptr) return;
  mode->dmOrientation = DMORIENT_LANDSCAPE;
  mode->dmPaperSize = DMPAPER_A4;
  ResetDCW(dialog.hDC, mode);
  GlobalUnlock(dialog.hDevMode);
}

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
  ~DefaultPrinterDocument() override { Abort(); }

  ResultCode Start(const std::u16string& name, std::uint16_t fromPage, std::uint16_t toPage,
                   bool landscape) {
    dialog_.lStructSize = sizeof(PRINTDLGW);
    dialog_.Flags = PD_PAGENUMS | PD_RETURNDC | PD_USEDEVMODECOPIESANDCOLLATE | PD_RETURNDEFAULT;
    dialog_.nFromPage = fromPage;
    dialog_.nToPage = toPage;
    dialog_.nMinPage = 1;
    dialog_.nMaxPage = 0xFFFF;
    dialog_.nCopies = 1;
    if (!PrintDlgW(&dialog_) || dialog_.hDC == nullptr) return kPrintDialogFailed;
    if (landscape) SetLandscapeA4(dialog_);
    surface_ = std::make_unique<GdiSurface>(dialog_.hDC);

    DOCINFOW info = {};
    info.cbSize = sizeof(DOCINFOW);
    info.lpszDocName = Wide(name);
    if (StartDocW(dialog_.hDC, &info) <= 0) return kStartDocFailed;
    started_ = true;
    return 0;
  }

  DrawingSurface& Surface() override { return *surface_; }

  ResultCode Close() override {
    ResultCode r = 0;
    if (started_ && EndDoc(dialog_.hDC) <= 0) r = kStartDocFailed;
    Release();
    return r;
  }

  void Abort() override {
    if (started_) AbortDoc(dialog_.hDC);
    Release();
  }

 private:
  void Release() {
    started_ = false;
    if (dialog_.hDC != nullptr) DeleteDC(dialog_.hDC);
    dialog_.hDC = nullptr;
    FreeSettings(dialog_);
  }

  PRINTDLGW dialog_ = {};
  std::unique_ptr<GdiSurface> surface_;
  bool started_ = false;
};

ResultCode OpenDefaultPrinterDocument(const std::u16string& name, std::uint16_t fromPage,
                                      std::uint16_t toPage, bool landscape,
                                      std::unique_ptr<PrinterDocument>& document) {
  auto opened = std::make_unique<DefaultPrinterDocument>();
  const ResultCode result = opened->Start(name, fromPage, toPage, landscape);
  if (result == 0) document = std::move(opened);
  return result;
}

}  // namespace

PrinterCalls& Printer() {
  static PrinterCalls calls = {OpenDefaultPrinterDocument};
  return calls;
}

/*
 * Prints one sheet file as one job on the default printer. The file is read and parsed before the
 * printer is asked for, so a bad file never opens a job. DefaultPrinter then holds the device
 * context until PrintSheet returns, by whichever path, while the job runs from StartDocW through
 * DrawSheetPlot to EndDoc.
 */
#include "sheet_command.h"

#include <windows.h>

#include "console_text.h"
#include "host_files.h"
#include "kxop_arguments.h"
#include "output_print_gdi.h"
#include "sheet_plot.h"
#include "sheet_plot_drawing.h"

namespace {

// The sheets' own caption face, which the suite's systems have.
constexpr char16_t kFace[] = u"宋体";

std::wstring Hex(unsigned long value) {
  wchar_t text[16];
  swprintf(text, 16, L"0x%lX", value);
  return text;
}

// The default printer's device context with the settings it came with,
// released together.
class DefaultPrinter {
 public:
  DefaultPrinter() {
    dialog_.lStructSize = sizeof(PRINTDLGW);
    // PD_RETURNDEFAULT fills the structure without showing a dialog, and needs hDevMode and
    // hDevNames null on entry, as the zeroed dialog_ leaves them.
    dialog_.Flags = PD_RETURNDC | PD_RETURNDEFAULT;
    chosen_ = PrintDlgW(&dialog_) && dialog_.hDC != nullptr;
  }
  // A copy would release the same three handles a second time.
  DefaultPrinter(const DefaultPrinter&) = delete;
  DefaultPrinter& operator=(const DefaultPrinter&) = delete;
  ~DefaultPrinter() {
    if (dialog_.hDC != nullptr) DeleteDC(dialog_.hDC);
    if (dialog_.hDevMode != nullptr) GlobalFree(dialog_.hDevMode);
    if (dialog_.hDevNames != nullptr) GlobalFree(dialog_.hDevNames);
  }

  HDC dc() const { return chosen_ ? dialog_.hDC : nullptr; }

 private:
  PRINTDLGW dialog_ = {};
  bool chosen_ = false;
};

}  // namespace

int PrintSheet(const std::string& file) {
  const std::wstring name = FromAnsi(file);
  const std::optional<std::string> bytes = ReadFileBytes(name);
  if (!bytes) {
    Say(L"cannot read " + name);
    return kExitUsage;
  }
  std::string error;
  const std::optional<SheetPlot> plot = ParseSheetPlot(*bytes, error);
  if (!plot) {
    Say(name + L" is no sheet of kxop's: " + FromAnsi(error));
    return kExitUsage;
  }
  const DefaultPrinter printer;
  if (printer.dc() == nullptr) {
    // PDERR_NODEFAULTPRN (0x1008): there is no default printer.
    Say(L"PrintDlgW failed, CommDlgExtendedError " + Hex(CommDlgExtendedError()) +
        L": no sheet printed");
    return kExitFailed;
  }
  // Only the part after the last separator of either kind goes into the title: C:\out\a.txt prints
  // as "kxop sheet a.txt", and a bare name is used whole.
  const std::size_t slash = name.find_last_of(L"\\/");
  const std::wstring title =
      L"kxop sheet " + name.substr(slash == std::wstring::npos ? 0 : slash + 1);
  DOCINFOW info = {};
  info.cbSize = sizeof(DOCINFOW);
  // The structure only points at the text, so title must outlive the StartDocW call.
  info.lpszDocName = title.c_str();
  const int job = StartDocW(printer.dc(), &info);
  if (job <= 0) {
    Say(L"StartDocW failed with " + std::to_wstring(job) + L" for " + title);
    return kExitFailed;
  }
  GdiSurface surface(printer.dc());
  std::string failed;
  if (!DrawSheetPlot(*plot, surface, kFace, failed)) {
    // AbortDoc ends the job and drops what was drawn so far, so EndDoc must not follow it.
    AbortDoc(printer.dc());
    Say(FromAnsi(failed) + L" for " + title);
    return kExitFailed;
  }
  const int ended = EndDoc(printer.dc());
  if (ended <= 0) {
    Say(L"EndDoc failed with " + std::to_wstring(ended) + L" for " + title);
    return kExitFailed;
  }
  return kExitSuccess;
}

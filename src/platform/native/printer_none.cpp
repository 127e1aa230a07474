#include "output_print_results.h"
#include "platform/printer_document.h"

namespace {

// No spooler here: a machine without a default printer, until a test puts
// a printer of its own into the table.
ResultCode NoPrinter(const std::u16string&, std::uint16_t, std::uint16_t, bool,
                     std::unique_ptr<PrinterDocument>&) {
  return kPrintDialogFailed;
}

}  // namespace

PrinterCalls& Printer() {
  static PrinterCalls calls = {NoPrinter};
  return calls;
}

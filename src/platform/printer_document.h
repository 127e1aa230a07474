#ifndef OUTPUT_PRINT_PLATFORM_PRINTER_DOCUMENT_H
#define OUTPUT_PRINT_PLATFORM_PRINTER_DOCUMENT_H

#include <cstdint>
#include <memory>
#include <string>

#include "output_print.h"

// One started document on a printer and the surface a sheet draws on. The
// surface lives as long as the document object, so that a sheet may release
// its fonts on it after the document was closed. A document still open when
// it goes (an exception while drawing) is aborted, not printed.
class PrinterDocument {
 public:
  PrinterDocument() = default;
  PrinterDocument(const PrinterDocument&) = delete;
  PrinterDocument& operator=(const PrinterDocument&) = delete;
  virtual ~PrinterDocument() = default;

  virtual DrawingSurface& Surface() = 0;

  // Ends the document (and its open page): 0, or kStartDocFailed when the
  // printer refused it, as a failing port shows only here.
  virtual ResultCode Close() = 0;

  // Cancels the document, so that nothing of it is printed: for a sheet that
  // could not be drawn.
  virtual void Abort() = 0;
};

// The printer calls of a job, a table so that a test can put a printer of
// its own in.
struct PrinterCalls {
  // Takes the default printer without a dialog and starts a document named
  // name on it; landscape asks for A4 across, else the printer's defaults
  // stay. 0 with the document; kPrintDialogFailed when there is no printer,
  // kStartDocFailed when the document does not start.
  ResultCode (*openDocument)(const std::u16string& name, std::uint16_t fromPage,
                             std::uint16_t toPage, bool landscape,
                             std::unique_ptr<PrinterDocument>& document);
};

// The process-wide table, filled with the platform's own printer.
PrinterCalls& Printer();

#endif  // OUTPUT_PRINT_PLATFORM_PRINTER_DOCUMENT_H

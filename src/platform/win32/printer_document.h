#ifndef OUTPUT_PRINT_PLATFORM_WIN32_PRINTER_DOCUMENT_H
#define OUTPUT_PRINT_PLATFORM_WIN32_PRINTER_DOCUMENT_H

#include <windows.h>
#include <commdlg.h>

#include <cstdint>
#include <memory>
#include <string>

#include "output_print.h"
#include "output_print_gdi.h"

// One document on the default printer: the print dialog record that made
// its device context, and the surface a sheet draws on. The surface object
// lives as long as the document, so that a sheet may release its fonts on
// it after the document was closed. A document still open when it goes
// (an exception while drawing) is aborted, not printed.
struct PrinterDocument {
  PrinterDocument() = default;
  PrinterDocument(const PrinterDocument&) = delete;
  PrinterDocument& operator=(const PrinterDocument&) = delete;
  ~PrinterDocument();

  PRINTDLGW dialog = {};
  std::unique_ptr<GdiSurface> surface;
  bool started = false;
};

// Takes the default printer without a dialog and starts a document on it:
// 0, 54 when there is no printer, 55 when the document does not start.
ResultCode OpenPrinterDocument(PrinterDocument& document, std::u16string name,
                               std::uint16_t fromPage, std::uint16_t toPage, bool landscape);

// Ends the document (and its open page) and deletes the device context. 55
// when the printer refused the document: a failing port shows only here.
ResultCode ClosePrinterDocument(PrinterDocument& document);

// Cancels the document, so that nothing of it is printed, and deletes the
// device context: for a sheet that could not be drawn.
void AbortPrinterDocument(PrinterDocument& document);

#endif  // OUTPUT_PRINT_PLATFORM_WIN32_PRINTER_DOCUMENT_H

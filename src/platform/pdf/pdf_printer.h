#ifndef OUTPUT_PRINT_PLATFORM_PDF_PDF_PRINTER_H
#define OUTPUT_PRINT_PLATFORM_PDF_PDF_PRINTER_H

#include <functional>
#include <string>

#include "platform/pdf/face_resolver.h"
#include "platform/pdf/pdf_book.h"
#include "platform/printer_document.h"

// The printer of a job run natively: every document is drawn on a surface
// of the sample printer's A4 page and, once closed, appended to the book;
// an aborted document leaves nothing. Installed as Printer() while it lives.
class PdfPrinter {
 public:
  // printed hears of each document appended: its name and page count.
  PdfPrinter(PdfBook& book, FaceResolver& faces,
             std::function<void(const std::string&, int)> printed = nullptr);
  PdfPrinter(const PdfPrinter&) = delete;
  PdfPrinter& operator=(const PdfPrinter&) = delete;
  ~PdfPrinter();

 private:
  class Document;
  static ResultCode Open(const std::u16string& name, std::uint16_t fromPage, std::uint16_t toPage,
                         bool landscape, std::unique_ptr<PrinterDocument>& document);

  static PdfPrinter* installed_;
  PrinterCalls saved_;
  PdfBook& book_;
  FaceResolver& faces_;
  std::function<void(const std::string&, int)> printed_;
};

#endif  // OUTPUT_PRINT_PLATFORM_PDF_PDF_PRINTER_H

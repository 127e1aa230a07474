#ifndef OUTPUT_PRINT_PLATFORM_PDF_PDF_BOOK_H
#define OUTPUT_PRINT_PLATFORM_PDF_PDF_BOOK_H

#include <cairo.h>

#include <string>
#include <vector>

#include "platform/pdf/pdf_marks.h"

// One PDF file of any number of printed documents, written with cairo: the
// pages on A4 with device unit (0, 0) at the printable area's corner, text
// that carries each glyph's real code (ToUnicode) so that a search finds
// it, an outline entry per document and per page naming the codes the
// page shows, and the title given.
class PdfBook {
 public:
  PdfBook(const std::string& path, const std::string& title);
  PdfBook(const PdfBook&) = delete;
  PdfBook& operator=(const PdfBook&) = delete;
  ~PdfBook();

  void Add(const std::string& name, const std::vector<PdfPage>& pages, bool landscape);
  int pageCount() const { return pageCount_; }
  // Writes the rest of the file: empty, or what went wrong.
  std::string Finish();

 private:
  void DrawPage(const PdfPage& page, bool landscape);

  cairo_surface_t* surface_;
  cairo_t* cr_ = nullptr;
  int pageCount_ = 0;
  bool finished_ = false;
};

// The codes of the characters the page sets alone in fonts a job built, as
// "4E00-4F2B"; empty when there are none.
std::string PageCodeRange(const PdfPage& page);

#endif  // OUTPUT_PRINT_PLATFORM_PDF_PDF_BOOK_H

// The layout cases drawn on the native PDF surface, with the installed faces
// the replacement table names:
//   op_layout_log_pdf LOG PDF
// writes the log to LOG and the printed pages, in order, to PDF.
#include <fstream>
#include <iostream>

#include "layout_cases.h"
#include "platform/pdf/installed_faces.h"
#include "platform/pdf/pdf_book.h"
#include "platform/pdf/pdf_printer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: op_layout_log_pdf LOG PDF\n";
    return 2;
  }
  std::ofstream log(argv[1], std::ios::binary);
  InstalledFaces faces([](const std::string& warning) { std::cerr << warning << "\n"; });
  PdfBook book(argv[2], "layout");
  bool drawn = false;
  {
    PdfPrinter printer(book, faces);
    drawn = LogLayoutCases(log);
  }
  const std::string failed = book.Finish();
  if (!failed.empty()) std::cerr << failed << "\n";
  log.close();
  if (!drawn || !log) std::cerr << "the cases could not all be drawn and logged\n";
  return drawn && log && failed.empty() ? 0 : 1;
}

/*
 * Replaces the process-wide openDocument call while a PdfPrinter lives and turns each document
 * opened through it into pages of one book. Open is static, so it finds its printer through
 * installed_. Marks gather on the document's own surface and reach the book only in Close, so
 * documents follow one another in the order they close.
 */
#include "platform/pdf/pdf_printer.h"

#include "output_print_results.h"
#include "platform/pdf/pdf_surface.h"
#include "platform/pdf/printable_area.h"
#include "platform/pdf/utf8_text.h"

class PdfPrinter::Document : public PrinterDocument {
 public:
  Document(PdfPrinter& printer, std::u16string name, bool landscape)
      : printer_(printer),
        name_(std::move(name)),
        landscape_(landscape),
        surface_(printer.faces_, A4PrintableArea(landscape).unitsWide,
                 A4PrintableArea(landscape).unitsHigh) {}

  DrawingSurface& Surface() override { return surface_; }

  ResultCode Close() override {
    // A second Close, or one after Abort, adds nothing and still reports success.
    if (closed_) return 0;
    closed_ = true;
    const std::string name = Utf8Of(name_);
    printer_.book_.Add(name, surface_.pages(), landscape_);
    if (printer_.printed_) printer_.printed_(name, static_cast<int>(surface_.pages().size()));
    return 0;
  }

  void Abort() override { closed_ = true; }

 private:
  PdfPrinter& printer_;
  std::u16string name_;
  bool landscape_;
  PdfSurface surface_;
  bool closed_ = false;
};

PdfPrinter* PdfPrinter::installed_ = nullptr;

PdfPrinter::PdfPrinter(PdfBook& book, FaceResolver& faces,
                       std::function<void(const std::string&, int)> printed)
    : saved_(Printer()), book_(book), faces_(faces), printed_(std::move(printed)) {
  installed_ = this;
  // The earlier calls are already copied into saved_, from which the destructor restores them.
  Printer().openDocument = Open;
}

PdfPrinter::~PdfPrinter() {
  Printer() = saved_;
  installed_ = nullptr;
}

ResultCode PdfPrinter::Open(const std::u16string& name, std::uint16_t, std::uint16_t,
                            bool landscape, std::unique_ptr<PrinterDocument>& document) {
  if (installed_ == nullptr) return kPrintDialogFailed;
  document = std::make_unique<Document>(*installed_, name, landscape);
  return 0;
}

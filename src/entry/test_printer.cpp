#include "entry/test_printer.h"

#include "sheets/kind_table.h"
#include "platform/win32/printer_document.h"

void PrintTestSheet(const SampleParams* params) {
  if (params == nullptr) return;
  const KindRow* row = FindKind(params->sampleType);
  if (row == nullptr || !row->testPrinter) return;
  PrinterDocument document;
  std::unique_ptr<KX_BaseSample> sheet = row->create();
  if (OpenPrinterDocument(document, u"Testing", 1, 1, false) == 0) {
    sheet->SetSurface(document.surface.get());
    sheet->Prepare(params);
    sheet->Draw();  // nothing reaches the host
  }
  sheet.reset();
  ClosePrinterDocument(document);
}

#include "entry/test_printer.h"

#include "platform/printer_document.h"
#include "sheets/kind_table.h"
#include "vocabulary/sheet_kinds.h"

void PrintTestSheet(const SampleParams* params) {
  if (params == nullptr) return;
  const KindRow* row = FindKind(params->sampleType);
  if (row == nullptr || !FindSheetKind(row->kind)->testPrintable) return;
  std::unique_ptr<PrinterDocument> document;
  std::unique_ptr<KX_BaseSample> sheet = row->create();
  bool drawn = false;
  if (Printer().openDocument(u"Testing", 1, 1, false, document) == 0) {
    sheet->SetSurface(&document->Surface());
    sheet->Prepare(params);
    // nothing reaches the host; a range past the last page started none
    drawn = sheet->Draw() == 0 && sheet->PageCount() >= params->startPage;
  }
  sheet.reset();
  if (document == nullptr) return;
  // A sheet that cannot be drawn, or drew no page, would come out as a
  // blank "Testing" page.
  if (drawn) {
    document->Close();
  } else {
    document->Abort();
  }
}

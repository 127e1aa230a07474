// Test prints on the Wine run's PostScript printer against the floor
// program that replays their GDI calls on the same printer. The library
// sheet goes through KXOP_TestPrinter of the DLL; a list sheet of 7075 codes
// (which a test print is not given) takes the same steps in this process.
// The calls are recorded in this process on the way to the printer.
#include <cstdio>
#include <memory>

#include "floor_printer.h"
#include "output_print_dll.h"
#include "platform/printer_document.h"
#include "sections.h"
#include "sheets/kind_table.h"
#include "sheets/library_repertoires.h"
#include "spool_folder.h"
#include "surface_calls.h"
#include "turns.h"

namespace {

struct PrintCase {
  const char* name;
  SampleParams params;
  CodeList codes;  // empty: the sheet's own
};

// The steps of a test print; record, when given, receives the calls.
bool PrintHere(const PrintCase& c, std::vector<SurfaceCall>* record) {
  std::unique_ptr<PrinterDocument> document;
  if (Printer().openDocument(u"Testing", 1, 1, false, document) != 0) return false;
  std::unique_ptr<KX_BaseSample> sheet = FindKind(c.params.sampleType)->create();
  if (!c.codes.empty()) sheet->SetCodes(c.codes);
  CallRecorder recorder(document->Surface());
  sheet->SetSurface(record != nullptr ? static_cast<DrawingSurface*>(&recorder)
                                      : &document->Surface());
  sheet->Prepare(&c.params);
  const bool drawn = sheet->Draw() == 0;
  sheet.reset();
  if (record != nullptr) *record = recorder.calls();
  if (!drawn) {
    document->Abort();
    return false;
  }
  return document->Close() == 0;
}

PrintCase LibraryCase() {
  PrintCase c{"library, type 2 (KXOP_TestPrinter)", {}, {}};
  c.params.sampleType = Library;
  c.params.libraryType = 2;
  return c;
}

PrintCase ListCase() {
  PrintCase c{"list, 7075 codes", {}, LibraryRepertoire(2)};
  c.params.sampleType = List;
  return c;
}

}  // namespace

bool BenchPrinting(int rounds) {
  std::printf("\n### Printing against the floor program (same printer, same GDI calls)\n\n");
  std::printf(
      "| sheet | surface calls | sheet | floor | sheet ÷ floor | PostScript bytes "
      "(sheet, floor) |\n|---|---|---|---|---|---|\n");
  const OutputPrintDll dll;
  if (dll.TestPrinter() == nullptr) {
    std::printf("| output_print.dll does not load | | | | | |\n");
    return false;
  }
  bool ok = true;
  for (PrintCase (*make)() : {LibraryCase, ListCase}) {
    const PrintCase c = make();
    EmptySpool();
    std::vector<SurfaceCall> calls;
    const bool recorded = PrintHere(c, &calls);
    const std::string recordedDocument = TakeSpooledDocument();
    if (!recorded || recordedDocument.empty()) {
      std::printf("| %s | the sheet does not print | | | | |\n", c.name);
      ok = false;
      continue;
    }
    const bool throughExport = c.codes.empty();
    std::string sheetDocument, floorDocument;
    bool printed = true;
    const auto sheetSide = [&] {
      const double seconds = SecondsOf([&] {
        if (throughExport)
          dll.TestPrinter()(&c.params);
        else
          printed = PrintHere(c, nullptr) && printed;
      });
      sheetDocument = TakeSpooledDocument();
      return seconds;
    };
    const auto floorSide = [&] {
      const double seconds =
          SecondsOf([&] { printed = PrintRecordedCalls(calls, L"Testing") && printed; });
      floorDocument = TakeSpooledDocument();
      return seconds;
    };
    const std::vector<Samples> times = TimeInTurns(rounds, {sheetSide, floorSide});
    const double sheet = times[0].Minimum();
    const double floor = times[1].Minimum();
    const bool same = sheetDocument == floorDocument && sheetDocument == recordedDocument;
    std::printf("| %s | %zu | %.0f ms | %.0f ms | %.3f× | %zu, %zu: %s |\n", c.name, calls.size(),
                sheet * 1e3, floor * 1e3, sheet / floor, sheetDocument.size(), floorDocument.size(),
                same ? "identical" : "different");
    ok = ok && printed && !sheetDocument.empty() && !floorDocument.empty();
  }
  return ok;
}

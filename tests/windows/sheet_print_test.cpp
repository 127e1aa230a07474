// Every kind printed on the virtual printer: kinds 0 to 4 by KXOP_TestPrinter,
// the multi-contrast sheet, which it does not offer, by a document of our own.
// Each document is kept as sheets\kind-N.ps beside the spool folder for the
// render check.
#include <gtest/gtest.h>

#include "output_print_dll.h"
#include "platform/printer_document.h"
#include "sheets/kx_multi_contrast_sample.h"
#include "spooled_documents.h"

namespace {

// Sets the kind and three sizes that differ from one another; the other fields keep the defaults
// of SampleParams.
SampleParams Readable(SampleKind kind) {
  SampleParams params;
  params.sampleType = kind;
  params.fontSize1 = 120;
  params.fontSize2 = 160;
  params.fontSize3 = 240;
  return params;
}

// The kind's number names the copy, so kind 5 becomes kind-5.ps. The result of creating the folder
// is ignored because an earlier call may have made it already, and passing FALSE lets a new run
// replace its old copy.
void Keep(const SpooledDocument& document, SampleKind kind) {
  const std::wstring folder = SpoolFolder() + L"\\..\\sheets";
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring copy = folder + L"\\kind-" + std::to_wstring(kind) + L".ps";
  EXPECT_TRUE(CopyFileW(document.path.c_str(), copy.c_str(), FALSE)) << GetLastError();
}

TEST(SheetPrint, TestPrinterPrintsKindsZeroToFourAsTesting) {
  const OutputPrintDll dll;
  ASSERT_NE(dll.TestPrinter(), nullptr) << "output_print.dll did not load";
  for (SampleKind kind : {BoldAndThin, List, Contrast, Text, Library}) {
    // A new watch for each kind, made before printing, so the count of one below concerns this
    // kind alone.
    SpoolWatch spool;
    const SampleParams params = Readable(kind);
    dll.TestPrinter()(&params);
    const std::vector<SpooledDocument> documents = spool.WaitFor(1);
    // Stops the whole test, later kinds included, because the lines below index the first
    // document.
    ASSERT_EQ(documents.size(), 1u) << "kind " << kind;
    EXPECT_EQ(documents[0].title, "Testing") << "kind " << kind;
    EXPECT_GE(documents[0].pages, 1) << "kind " << kind;
    Keep(documents[0], kind);
  }
}

TEST(SheetPrint, MultiContrastPrintsInADocumentOfItsOwn) {
  const OutputPrintDll dll;
  ASSERT_NE(dll.TestPrinter(), nullptr) << "output_print.dll did not load";
  SpoolWatch spool;
  const SampleParams params = Readable(MultiContrast);
  dll.TestPrinter()(&params);
  EXPECT_TRUE(spool.Current().empty()) << "KXOP_TestPrinter printed kind 5";

  std::unique_ptr<PrinterDocument> document;
  // Zero means success. The assertion must hold before the document pointer is dereferenced below.
  ASSERT_EQ(Printer().openDocument(u"Multi-contrast", 1, 0xFFFF, false, document), 0);
  {
    // The sheet draws through a pointer to the document's surface, so this scope ends its life
    // before the document is closed.
    KX_MultiContrastSample sheet;
    sheet.SetSurface(&document->Surface());
    sheet.Prepare(&params);
    EXPECT_EQ(sheet.Draw(), 0);
    EXPECT_GT(sheet.ColumnCapacity(), 0);
  }
  ASSERT_EQ(document->Close(), 0);
  const std::vector<SpooledDocument> documents = spool.WaitFor(1);
  ASSERT_EQ(documents.size(), 1u);
  EXPECT_EQ(documents[0].title, "Multi-contrast");
  Keep(documents[0], MultiContrast);
}

}  // namespace

// Printer documents on the default printer: orientation and paper, the
// document name, and the failures a job must report.
#include "platform/printer_document.h"

#include <gtest/gtest.h>

#include "default_printer.h"
#include "output_print_dll.h"
#include "spooled_documents.h"

namespace {

// Opens a document, draws one line on one page and closes it.
ResultCode PrintOnePage(const std::u16string& name, bool landscape, SurfaceSize* page = nullptr) {
  std::unique_ptr<PrinterDocument> document;
  const ResultCode opened = Printer().openDocument(name, 1, 1, landscape, document);
  if (opened != 0) return opened;
  DrawingSurface& surface = document->Surface();
  if (page != nullptr) *page = {surface.PageWidth(), surface.PageHeight()};
  surface.StartPage();
  surface.MoveTo(200, 200);
  surface.LineTo(1000, 1000);
  return document->Close();
}

TEST(PrinterDocument, PortraitKeepsThePrinterDefaultsLandscapeIsA4Across) {
  SpoolWatch spool;
  SurfaceSize portrait = {}, landscape = {};
  ASSERT_EQ(PrintOnePage(u"portrait page", false, &portrait), 0);
  ASSERT_EQ(PrintOnePage(u"landscape page", true, &landscape), 0);
  // A4 at 600 dpi less the 12 pt margins, each edge on the whole unit below
  // it: 4758 x 6816 device units, as the native PDF surface takes it.
  EXPECT_EQ(portrait.cx, 4758);
  EXPECT_EQ(portrait.cy, 6816);
  EXPECT_EQ(landscape.cx, portrait.cy);
  EXPECT_EQ(landscape.cy, portrait.cx);

  const std::vector<SpooledDocument> documents = spool.WaitFor(2);
  ASSERT_EQ(documents.size(), 2u);
  EXPECT_EQ(documents[0].title, "portrait page");
  EXPECT_EQ(documents[1].title, "landscape page");
  EXPECT_NE(documents[1].text.find("%%Orientation: Landscape"), std::string::npos);
  EXPECT_EQ(documents[0].pages, 1);
}

TEST(PrinterDocument, NoDefaultPrinterGives54) {
  SpoolWatch spool;
  {
    DefaultPrinterChange none;
    EXPECT_EQ(PrintOnePage(u"never printed", false), 54);
  }
  EXPECT_TRUE(spool.Current().empty());
}

TEST(PrinterDocument, TestPrintWithoutADefaultPrinterPrintsNothingAndReturns) {
  OutputPrintDll dll;
  ASSERT_NE(dll.TestPrinter(), nullptr);
  SpoolWatch spool;
  {
    DefaultPrinterChange none;
    SampleParams params;
    params.sampleType = 3;
    dll.TestPrinter()(&params);
  }
  EXPECT_TRUE(spool.Current().empty());
}

TEST(PrinterDocument, TestPrintOfASheetThatCannotBeDrawnPrintsNothing) {
  OutputPrintDll dll;
  ASSERT_NE(dll.TestPrinter(), nullptr);
  SpoolWatch spool;
  SampleParams unknownLibrary;
  unknownLibrary.sampleType = Library;
  unknownLibrary.libraryType = 9;
  SampleParams tooLarge;
  tooLarge.sampleType = Text;
  tooLarge.fontSize1 = 8000;  // no cell fits across the page
  for (const SampleParams& params : {unknownLibrary, tooLarge}) dll.TestPrinter()(&params);
  // Documents reach the spool folder in order: one of ours after them shows
  // that none of theirs is on its way.
  ASSERT_EQ(PrintOnePage(u"after the failed sheets", false), 0);
  std::vector<std::string> titles;
  for (const SpooledDocument& document : spool.WaitFor(1)) titles.push_back(document.title);
  EXPECT_EQ(titles, std::vector<std::string>{"after the failed sheets"});
}

TEST(PrinterDocument, PrinterThatRefusesTheDocumentGives55) {
  DefaultPrinterChange failing(L"Failing printer", L"exit 1");
  EXPECT_EQ(PrintOnePage(u"refused", false), 55);
}

}  // namespace

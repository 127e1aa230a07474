// A base sheet printed on the virtual printer lands as one PostScript
// document with the title and the pages the sheet laid out.
#include <gtest/gtest.h>

#include "grid_sheet.h"
#include "platform/printer_document.h"
#include "spooled_documents.h"

namespace {

// Prints a grid sheet of 1500 characters through a real printer document and compares the page
// count the sheet reports with the one found in the spooled result. PrintGrid opens the document,
// draws, closes it and only then collects the spooled documents. Both tests judge the pair of
// values it returns.
struct Printed {
  int sheetPages;
  std::vector<SpooledDocument> documents;
};

Printed PrintGrid(const std::u16string& name, std::int32_t startPage, std::int32_t endPage) {
  SpoolWatch spool;
  SampleParams params;
  params.fontSize1 = 240;
  params.startPage = startPage;
  params.endPage = endPage;
  CodeList list;
  for (std::uint32_t i = 0; i < 1500; ++i) list.push_back(0x4E00 + i);

  std::unique_ptr<PrinterDocument> document;
  EXPECT_EQ(Printer().openDocument(name, 1, 0xFFFF, false, document), 0);
  if (document == nullptr) return {0, {}};
  int pages = 0;
  {
    // The sheet draws on the document's surface, so this scope destroys it before Close ends the
    // document.
    GridSheet sheet;
    sheet.SetTitle(u"基础样张 Base sheet");
    sheet.SetCodes(list);
    sheet.SetSurface(&document->Surface());
    sheet.Prepare(&params);
    EXPECT_EQ(sheet.Draw(), 0);
    pages = sheet.PageNumber();
  }
  EXPECT_EQ(document->Close(), 0);
  return {pages, spool.WaitFor(1)};
}

TEST(BaseSheetPrint, EveryPageOfTheSheetIsSpooled) {
  const Printed printed = PrintGrid(u"Base sheet", 1, 999);
  ASSERT_EQ(printed.documents.size(), 1u);
  EXPECT_EQ(printed.documents[0].title, "Base sheet");
  EXPECT_GT(printed.sheetPages, 1);
  EXPECT_EQ(printed.documents[0].pages, printed.sheetPages);
}

TEST(BaseSheetPrint, PageFilterPrintsOnlyTheRange) {
  const Printed printed = PrintGrid(u"Base sheet pages 2-3", 2, 3);
  ASSERT_EQ(printed.documents.size(), 1u);
  // The sheet goes on counting outside the range, so its number passes 3 while only pages 2 and 3
  // are spooled.
  EXPECT_GT(printed.sheetPages, 3);
  EXPECT_EQ(printed.documents[0].pages, 2);
}

}  // namespace

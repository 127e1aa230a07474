// The test print of the kinds a host may print on their own.
#include "entry/test_printer.h"

#include <gtest/gtest.h>

#include "job_machine.h"
#include "output_print_results.h"

namespace {

TEST(TestPrinter, PrintsKindsZeroToFourAsOnePortraitPageCalledTesting) {
  struct Case {
    const char* what;
    std::int32_t kind;
    std::int32_t libraryType;
    ResultCode openFailure;
    // How each document that was begun must end, in order; an empty list means that none was
    // begun.
    std::vector<FakePrinter::End> documents;
  };
  // Library type 9 fails only after the document is open, so it has to be aborted, whereas an
  // unsupported kind must not begin one at all.
  const Case cases[] = {
      {"a text sheet", Text, 0, 0, {FakePrinter::End::Closed}},
      {"a library sheet", Library, 0, 0, {FakePrinter::End::Closed}},
      {"a sheet that cannot be drawn is aborted", Library, 9, 0, {FakePrinter::End::Aborted}},
      {"no multi-contrast sheet", MultiContrast, 0, 0, {}},
      {"no sheet for an unknown kind", 99, 0, 0, {}},
      {"no default printer", Text, 0, kPrintDialogFailed, {}},
  };
  for (const Case& c : cases) {
    // A new printer for each case, set up before the call, keeps one case's documents out of the
    // next.
    FakePrinter printer;
    printer.openFailure = c.openFailure;
    SampleParams params;
    params.sampleType = c.kind;
    params.libraryType = c.libraryType;
    PrintTestSheet(&params);
    std::vector<FakePrinter::End> ends;
    for (const FakePrinter::Document& document : printer.documents()) {
      ends.push_back(document.end);
      EXPECT_EQ(document.name, u"Testing") << c.what;
      EXPECT_EQ(document.fromPage, 1) << c.what;
      EXPECT_EQ(document.toPage, 1) << c.what;
      EXPECT_FALSE(document.landscape) << c.what;
    }
    // With no documents the loop above checks nothing, so this comparison is what notices a
    // missing or an extra one.
    EXPECT_EQ(ends, c.documents) << c.what;
  }
}

}  // namespace

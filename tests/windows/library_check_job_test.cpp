// Whole library-check jobs through the exported KXOP_Printer: real glyph
// files in the input folder, fonts built by the suite's libraries, documents
// on the virtual printer, and nothing staged left behind.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <regex>
#include <stdexcept>
#include <thread>

#include "deep_descriptions.h"
#include "default_printer.h"
#include "job/job_driver.h"
#include "job_folders.h"
#include "output_print_dll.h"
#include "platform/win32/wide_text.h"
#include "spooled_documents.h"

namespace {

class LibraryCheckJob : public JobFolders {
 protected:
  // Copies glyph files of the job fixtures into the input folder.
  void Put(std::initializer_list<std::pair<const wchar_t*, const char16_t*>> files) {
    for (const auto& [fixture, name] : files) {
      const std::wstring from = std::wstring(OP_JOB_FIXTURES_W L"\\") + fixture;
      ASSERT_TRUE(CopyFileW(from.c_str(), Wide(Input(name)), FALSE))
          << "fixture missing: " << fixture;
    }
  }

  // Runs the job; the documents it printed come back in printing order.
  ResultCode Run(const std::string& xml, std::size_t expectedDocuments,
                 std::vector<SpooledDocument>& documents) {
    SpoolWatch spool;
    auto* printer = dll_.Printer();
    EXPECT_NE(printer, nullptr);
    const ResultCode result = printer == nullptr ? -1 : printer(xml.c_str());
    documents = spool.WaitFor(expectedDocuments);
    return result;
  }

  // Keeps a spooled document under a fixed name for the render checks.
  static void Keep(const SpooledDocument& document, const wchar_t* name) {
    const std::wstring folder = SpoolFolder() + L"\\..\\jobs";
    CreateDirectoryW(folder.c_str(), nullptr);
    CopyFileW(document.path.c_str(), (folder + L"\\" + name + L".ps").c_str(), FALSE);
  }

  // After every job that succeeded: no converted glyph file in the input
  // folder, nothing in the temporary folder.
  void ExpectCleanedUp(std::initializer_list<const char16_t*> convertedInputs) {
    for (const char16_t* name : convertedInputs)
      EXPECT_FALSE(Exists(Input(name))) << "left in the input folder";
    EXPECT_TRUE(FilesIn(Temporary(u"")).empty()) << "left in the temporary folder";
  }

  // After a job that failed: the inputs are still there to send the job
  // again, and nothing is in the temporary folder.
  void ExpectInputsKept(const std::vector<std::u16string>& inputs, const std::string& job) {
    for (const std::u16string& name : inputs)
      EXPECT_TRUE(Exists(Input(name))) << job << ": an input was deleted";
    EXPECT_TRUE(FilesIn(Temporary(u"")).empty()) << job << ": left in the temporary folder";
  }

  static std::vector<std::string> Titles(const std::vector<SpooledDocument>& documents) {
    std::vector<std::string> titles;
    for (const SpooledDocument& document : documents) titles.push_back(document.title);
    return titles;
  }

  OutputPrintDll dll_;
};

TEST_F(LibraryCheckJob, TextSheetsOfTwoFilesInTwoCopiesEach) {
  Put({{L"first.vec", u"first.vec"}, {L"second.vec", u"second.vec"}});
  std::vector<SpooledDocument> documents;
  EXPECT_EQ(Run("<root><sampleType>3</sampleType><copies>2</copies><fontSize1>240</fontSize1>"
                "<printFiles><file>first.vec</file><f>second.vec</f></printFiles></root>",
                4, documents),
            0);
  const std::vector<std::string> expected = {"first.vec", "first.vec", "second.vec", "second.vec"};
  EXPECT_EQ(Titles(documents), expected);
  for (const SpooledDocument& document : documents) EXPECT_EQ(document.pages, 1);
  if (documents.size() == 4) Keep(documents[0], L"text");
  ExpectCleanedUp({u"first.vec", u"second.vec"});
}

TEST_F(LibraryCheckJob, MultiContrastComparesThreeFilesOnOneSheet) {
  Put({{L"one.vec", u"one.vec"}, {L"two.vec", u"p@two.vec"}, {L"three.vec", u"three.vec"}});
  std::vector<SpooledDocument> documents;
  EXPECT_EQ(Run("<root><sampleType>5</sampleType><fontSize1>240</fontSize1>"
                "<printCharCount>12</printCharCount>"
                "<printFiles><a>one.vec</a><b>p@two.vec</b><c>three.vec</c></printFiles></root>",
                1, documents),
            0);
  ASSERT_EQ(documents.size(), 1u);
  // The document is named after the built faces, each followed by "+".
  EXPECT_TRUE(std::regex_match(documents[0].title, std::regex("(-?[0-9]+\\+){3}")))
      << documents[0].title;
  Keep(documents[0], L"multi_contrast");
  ExpectCleanedUp({u"one.vec", u"p@two.vec", u"three.vec"});
}

TEST_F(LibraryCheckJob, ContrastAgainstAReferenceFontAndTwoExtraReferences) {
  // A ready-made TrueType font as the reference: registered, not built.
  ASSERT_TRUE(CopyFileW(L"Z:\\usr\\share\\fonts\\truetype\\hanazono\\HanaMinA.ttf",
                        Wide(Input(u"reference.ttf")), FALSE));
  Put({{L"older.vec", u"older.vec"},
       {L"older.vec", u"x@older2.vec"},
       {L"first.vec", u"batch7@first.vec"}});
  std::vector<SpooledDocument> documents;
  EXPECT_EQ(Run("<root><sampleType>2</sampleType><fontSize1>240</fontSize1>"
                "<refFile>reference.ttf</refFile>"
                "<refExFiles><f>older.vec</f><f>x@older2.vec</f></refExFiles>"
                "<printFiles><file>batch7@first.vec</file></printFiles></root>",
                1, documents),
            0);
  ASSERT_EQ(documents.size(), 1u);
  EXPECT_EQ(documents[0].title, "first.vec");
  Keep(documents[0], L"contrast");
  ExpectCleanedUp({u"older.vec", u"x@older2.vec", u"batch7@first.vec"});
}

TEST_F(LibraryCheckJob, BoldAndThinWithACodeListPrintsTheListedCodes) {
  Put({{L"first.vec", u"first.vec"}, {L"codes.txt", u"codes.txt"}});
  std::vector<SpooledDocument> documents;
  EXPECT_EQ(Run("<root><sampleType>0</sampleType><codesFile>codes.txt</codesFile>"
                "<fontSize1>240</fontSize1><fontSize2>240</fontSize2><fontSize3>240</fontSize3>"
                "<printFiles><file>first.vec</file></printFiles></root>",
                1, documents),
            0);
  ASSERT_EQ(documents.size(), 1u);
  EXPECT_EQ(documents[0].title, "first.vec");
  Keep(documents[0], L"bold_and_thin");
  ExpectCleanedUp({u"first.vec"});
}

TEST_F(LibraryCheckJob, MergedFilesPrintAsOneWithLineStarts) {
  Put({{L"first.vec", u"first.vec"}, {L"second.vec", u"second.vec"}});
  std::vector<SpooledDocument> documents;
  EXPECT_EQ(Run("<root><sampleType>3</sampleType><merge>true</merge><newLine>1</newLine>"
                "<fontSize1>240</fontSize1>"
                "<printFiles><file>first.vec</file><file>second.vec</file></printFiles></root>",
                1, documents),
            0);
  ASSERT_EQ(documents.size(), 1u);
  // "first、econd.vec": ".vec" moves to the end, and the second name joins
  // from where its start stops occurring in the first. The driver writes
  // the GBK bytes of "、" as octal escapes.
  EXPECT_EQ(documents[0].title, "(first\\241\\242econd.vec)");
  Keep(documents[0], L"merged_text");
  ExpectCleanedUp({u"first.vec", u"second.vec"});
}

TEST_F(LibraryCheckJob, LibrarySheetPrintsTheRequestedPagesInLandscape) {
  Put({{L"second.vec", u"second.vec"}});
  std::vector<SpooledDocument> documents;
  EXPECT_EQ(Run("<root><sampleType>4</sampleType><libraryType>0</libraryType>"
                "<fontSize1>160</fontSize1><startPage>2</startPage><endPage>3</endPage>"
                "<landscapeMode>true</landscapeMode>"
                "<printFiles><file>second.vec</file></printFiles></root>",
                1, documents),
            0);
  ASSERT_EQ(documents.size(), 1u);
  EXPECT_EQ(documents[0].title, "second.vec");
  EXPECT_EQ(documents[0].pages, 2);
  EXPECT_NE(documents[0].text.find("%%Orientation: Landscape"), std::string::npos);
  Keep(documents[0], L"library");
  ExpectCleanedUp({u"second.vec"});
}

TEST_F(LibraryCheckJob, AFailingSecondFileStopsTheJobAfterTheFirst) {
  // The first file is of the TrueType family: BLB library, TTF font.
  Put({{L"trial.bec", u"trial.bec"}, {L"first.vec", u"first.vec"}});
  std::vector<SpooledDocument> documents;
  EXPECT_EQ(Run("<root><sampleType>1</sampleType><fontSize1>240</fontSize1>"
                "<printFiles><file>trial.bec</file><file>missing.vec</file>"
                "<file>first.vec</file></printFiles></root>",
                1, documents),
            53);
  EXPECT_EQ(Titles(documents), std::vector<std::string>{"trial.bec"});
  ExpectInputsKept({u"trial.bec", u"first.vec"}, "second file missing");
}

TEST_F(LibraryCheckJob, AContrastJobStopsWhenAReferenceColumnCannotBeBuilt) {
  // The missing extra reference comes first, so a later good one must not
  // hide its failure.
  Put({{L"older.vec", u"older.vec"}, {L"first.vec", u"first.vec"}});
  std::vector<SpooledDocument> documents;
  EXPECT_EQ(Run("<root><sampleType>2</sampleType>"
                "<refExFiles><f>missing.vec</f><f>older.vec</f></refExFiles>"
                "<printFiles><file>first.vec</file></printFiles></root>",
                0, documents),
            53);
  EXPECT_TRUE(documents.empty());
  EXPECT_TRUE(FilesIn(Temporary(u"")).empty());
}

// Jobs that fail after their inputs were converted: each returns its code,
// prints nothing (no blank or partial sheet), keeps its inputs and leaves
// nothing staged. Run in this process, so that a job can be given a
// font-building library without functions.
TEST_F(LibraryCheckJob, FailedJobsPrintNothingAndKeepTheirInputs) {
  enum Fault { kNone, kNoPrinter, kRefusingPrinter, kNoFontBuilder, kThrowingRegistration };
  constexpr ResultCode kThrown = -1;
  struct Case {
    const char* what;
    Fault fault;
    std::string xml;
    std::vector<std::pair<const wchar_t*, const char16_t*>> inputs;
    ResultCode expected;
  };
  const std::string text = "<root><sampleType>3</sampleType><fontSize1>240</fontSize1>";
  const Case cases[] = {
      {"no default printer",
       kNoPrinter,
       text + "<printFiles><f>a.vec</f></printFiles></root>",
       {{L"first.vec", u"a.vec"}},
       54},
      {"printer refusing the document",
       kRefusingPrinter,
       text + "<printFiles><f>b.vec</f></printFiles></root>",
       {{L"first.vec", u"b.vec"}},
       55},
      {"renumbering function missing",
       kNoFontBuilder,
       text + "<printFiles><f>c.vlb</f></printFiles></root>",
       {{L"first.vec", u"c.vlb"}},
       61},
      {"exception while registering",
       kThrowingRegistration,
       text + "<printFiles><f>d.vec</f></printFiles></root>",
       {{L"first.vec", u"d.vec"}},
       kThrown},
      {"font too large for a cell",
       kNone,
       "<root><sampleType>3</sampleType><fontSize1>8000</fontSize1>"
       "<printFiles><f>e.vec</f></printFiles></root>",
       {{L"first.vec", u"e.vec"}},
       58},
      {"unknown library type",
       kNone,
       "<root><sampleType>4</sampleType><libraryType>9</libraryType>"
       "<printFiles><f>f.vec</f></printFiles></root>",
       {{L"first.vec", u"f.vec"}},
       59},
      {"merge with a missing second file",
       kNone,
       "<root><sampleType>3</sampleType><merge>true</merge>"
       "<printFiles><f>g.vec</f><f>missing.vec</f></printFiles></root>",
       {{L"first.vec", u"g.vec"}},
       53},
  };
  const SystemCalls real = System();
  SpoolWatch spool;
  for (const Case& c : cases) {
    std::vector<std::u16string> inputs;
    for (const auto& [fixture, name] : c.inputs) {
      Put({{fixture, name}});
      inputs.push_back(name);
    }
    std::optional<DefaultPrinterChange> printer;
    if (c.fault == kNoPrinter) printer.emplace();
    if (c.fault == kRefusingPrinter) printer.emplace(L"Failing printer", L"exit 1");
    if (c.fault == kThrowingRegistration)
      System().addPrivateFont = [](const std::u16string&) -> bool {
        throw std::runtime_error("registration");
      };
    PrintJob job{c.fault == kNoFontBuilder ? FontBuilder() : LoadFontBuilder()};
    ASSERT_EQ(ReadJobDescription(job, c.xml.c_str()), 0) << c.what;
    ResultCode result = kThrown;
    try {
      result = RunJob(job);
    } catch (const std::runtime_error&) {
    }
    System() = real;
    printer.reset();
    EXPECT_EQ(result, c.expected) << c.what;
    ExpectInputsKept(inputs, c.what);
  }
  // The port writes a document a moment after it ends; the later rows give
  // it time (the last one opens no document). Titles name the rows' files.
  EXPECT_EQ(Titles(spool.Current()), std::vector<std::string>{});
}

TEST_F(LibraryCheckJob, UnknownKindsAreRefusedBeforeAnyFontIsBuilt) {
  Put({{L"first.vec", u"first.vec"}});
  // Naming a font writes the font-building library's INI file.
  static int namings;
  namings = 0;
  System().writeProfileText = [](const std::u16string&, const std::u16string&,
                                 const std::u16string&, const std::u16string&) {
    ++namings;
    return true;
  };
  SpoolWatch spool;
  for (const char* kind : {"99", "-1"}) {
    PrintJob job;
    const std::string xml = std::string("<root><sampleType>") + kind +
                            "</sampleType><printFiles><f>first.vec</f></printFiles></root>";
    ASSERT_EQ(ReadJobDescription(job, xml.c_str()), 0);
    EXPECT_EQ(RunJob(job), 64) << kind;
  }
  EXPECT_EQ(namings, 0);
  EXPECT_TRUE(spool.Current().empty());
  ExpectInputsKept({u"first.vec"}, "unknown kind");
}

TEST_F(LibraryCheckJob, InputsKeptByAFailedJobAreNotTakenByTheNextJob) {
  Put({{L"first.vec", u"first.vec"}, {L"second.vec", u"second.vec"}});
  std::vector<SpooledDocument> documents;
  {
    DefaultPrinterChange none;
    EXPECT_EQ(Run("<root><sampleType>3</sampleType>"
                  "<printFiles><file>first.vec</file></printFiles></root>",
                  0, documents),
              54);
  }
  EXPECT_EQ(Run("<root><sampleType>3</sampleType>"
                "<printFiles><file>second.vec</file></printFiles></root>",
                1, documents),
            0);
  EXPECT_EQ(Titles(documents), std::vector<std::string>{"second.vec"});
  ExpectCleanedUp({u"second.vec"});
  EXPECT_TRUE(Exists(Input(u"first.vec"))) << "the failed job's input went with the next job";
}

TEST_F(LibraryCheckJob, JobsFromTwoThreadsRunOneAfterTheOther) {
  // The clean-up of one job must not take the fonts of the other.
  Put({{L"first.vec", u"first.vec"}, {L"second.vec", u"second.vec"}});
  auto* printer = dll_.Printer();
  ASSERT_NE(printer, nullptr);
  SpoolWatch spool;
  ResultCode results[2] = {-1, -1};
  const char* jobs[2] = {
      "<root><sampleType>3</sampleType><printFiles><f>first.vec</f></printFiles></root>",
      "<root><sampleType>1</sampleType><printFiles><f>second.vec</f></printFiles></root>"};
  std::thread other([&] { results[1] = printer(jobs[1]); });
  results[0] = printer(jobs[0]);
  other.join();
  EXPECT_EQ(results[0], 0);
  EXPECT_EQ(results[1], 0);
  EXPECT_EQ(spool.WaitFor(2).size(), 2u);
  ExpectCleanedUp({u"first.vec", u"second.vec"});
}

TEST_F(LibraryCheckJob, UnreadableDescriptionsAreRefused) {
  std::vector<SpooledDocument> documents;
  EXPECT_EQ(Run("<root><printFiles>", 0, documents), 42);
  EXPECT_EQ(Run("<root><sampleType>3</sampleType></root>", 0, documents), 42);
  auto* printer = dll_.Printer();
  ASSERT_NE(printer, nullptr);
  EXPECT_EQ(printer(nullptr), 3);
}

// Each of these would overflow a host thread's stack if the XML reader met
// it there; a stack overflow ends the host, so the test would not go on.
TEST_F(LibraryCheckJob, DescriptionsDeeperThanAnyStackAreRefusedAndTheHostLives) {
  auto* printer = dll_.Printer();
  ASSERT_NE(printer, nullptr);
  EXPECT_EQ(printer(QuoteInNameDescription(10000).c_str()), 42);
  for (const std::string& xml : DeepestDescriptions()) EXPECT_EQ(printer(xml.c_str()), 42);
  EXPECT_EQ(printer(QuoteInNameDescription(9000).c_str()), 42);
}

}  // namespace

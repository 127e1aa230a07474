// The job driver's branches on the in-memory machine: a fake font-building
// library, a recording printer, a clock that never waits.
#include <algorithm>

#include "job/staged_files.h"
#include "job_machine.h"
#include "output_print_results.h"
#include "platform/module.h"
#include "platform/native/memory_machine.h"
#include "platform/native/recorded_diagnostics.h"
#include "platform/system_calls.h"
#include "sheets/code_list.h"

namespace {

using Names = std::vector<std::u16string>;
using Lines = std::vector<std::string>;

// Takes its list by value, so the caller's stays as it was. The tests sort both sides because the
// order in which the input directory lists its files is not what they check.
Names Sorted(Names names) {
  std::sort(names.begin(), names.end());
  return names;
}

// The reported lines as ASCII text: the paths of these jobs are.
Lines Diagnostics() {
  Lines lines;
  for (const std::u16string& line : RecordedDiagnostics())
    lines.emplace_back(line.begin(), line.end());
  return lines;
}

// Whatever the job's end: nothing staged stays, no font stays registered,
// and the staging journal is gone.
void ExpectNothingStaged() {
  // Each check is non-fatal, so one run shows every kind of leftover at once. Both the successful
  // and the failing jobs end with it: cleaning up must not depend on the job's result.
  EXPECT_EQ(MemoryFilesIn(u"E:\\PrinterTmp\\"), Names{});
  EXPECT_FALSE(System().fileExists(u"E:\\PrinterTmp.journal"));
  EXPECT_EQ(RegisteredPrivateFonts(), Names{});
  EXPECT_EQ(PendingRemovals(), Names{});
}

// One way through a job that succeeds.
struct Way {
  // Appears in the trace and as the printed parameter, so it is what identifies a failing case.
  const char* what;
  std::vector<std::pair<std::u16string, std::vector<std::uint32_t>>> glyphFiles;
  // The elements inside root; the test adds the root tags itself.
  std::string xml;
  Lines documents;  // JobMachine::Summary of each, in printing order
  Lines calls;      // of the font-building library, in order
  Names kept;       // the inputs still there afterwards
};

// GoogleTest finds this overload through the namespace of Way and prints the description instead
// of the raw bytes of the struct. It has to stay in the same namespace as the type.
void PrintTo(const Way& way, std::ostream* out) { *out << way.what; }

class JobWays : public JobMachine, public ::testing::WithParamInterface<Way> {};

// Puts the inputs in place, runs the job once, then compares what was printed, what the
// font-building library was asked to do and which inputs are left. The two shared inputs are there
// even when the job does not name them, which shows that a job leaves files it does not use alone.
TEST_P(JobWays, PrintsItsSheetsAndConsumesItsInputs) {
  const Way& way = GetParam();
  SCOPED_TRACE(way.what);
  for (const auto& [name, codes] : way.glyphFiles) PutGlyphFile(name, codes);
  PutInput(u"ref.TTF", "Ref");
  PutInput(u"codes.txt", "4E2D\n5B57\n");
  // Empties the list just before the run, so that the comparison below sees this job's reports and
  // no earlier ones.
  ClearRecordedDiagnostics();
  EXPECT_EQ(Run("<root>" + way.xml + "</root>"), 0);
  EXPECT_EQ(Diagnostics(), Lines{}) << "a job that succeeds reports no failed call";
  EXPECT_EQ(Summaries(), way.documents);
  // Compares the complete sequence, so an extra, missing or reordered library call fails the case
  // just as a wrong argument does.
  EXPECT_EQ(fontBuilder.calls, way.calls);
  EXPECT_EQ(Sorted(InputFiles()), Sorted(way.kept));
  ExpectNothingStaged();
}

// The inputs every job finds besides its glyph files: a code list file is
// only read, a reference font goes once a job has registered it.
const Names kUnread = {u"codes.txt", u"ref.TTF"};

// The library calls that make the font of file a.vec at the first stamp:
// named, converted, renumbered, built.
const Lines kBuildA = {"SingleVECToVLB a.vec 1001.vlb", "ModifyVLBCode 1001.vlb 19968",
                       "ConvertVLBToOTF 1001.vlb 1001.otf GlyphForge-OTF.ini family 1001"};

// Files take stamps from 1001 on. In the first case a.vec's two codes are renumbered from 19968,
// which is U+4E00, and print as 一 and 丁; two copies give two documents from one build, and
// 1001.otf is still registered while b.vec prints. Kind 5 unites 4E00-4E01, 4E01-4E02 and
// 4E02-4E03 into four codes, shown in each of the three fonts. The merge spends 1001 and 1002 on
// the files and 1003 on the result, whose three codes split as one and two. With the code list,
// 6587 is dropped because only 4E2D and 5B57 are listed.
INSTANTIATE_TEST_SUITE_P(
    Driver, JobWays,
    ::testing::Values(
        Way{"kind 3: each file, each copy, its own codes at index codes, a stamp per font",
            {{u"a.vec", {0x4E2D, 0x6587}}, {u"b.vec", {0x5B57}}},
            "<sampleType>3</sampleType><copies>2</copies>"
            "<printFiles><f>a.vec</f><f>b.vec</f></printFiles>",
            {"a.vec closed [1001.otf] 1001:一,丁", "a.vec closed [1001.otf] 1001:一,丁",
             "b.vec closed [1001.otf 1002.otf] 1002:一",
             "b.vec closed [1001.otf 1002.otf] 1002:一"},
            {kBuildA[0], kBuildA[1], kBuildA[2], "SingleVECToVLB b.vec 1002.vlb",
             "ModifyVLBCode 1002.vlb 19968",
             "ConvertVLBToOTF 1002.vlb 1002.otf GlyphForge-OTF.ini family 1002"},
            kUnread},
        Way{"kind 5: one sheet of all the fonts over the files' codes united, none renumbered",
            {{u"one.vec", {0x4E00, 0x4E01}},
             {u"p@two.vec", {0x4E01, 0x4E02}},
             {u"three.vec", {0x4E02, 0x4E03}}},
            "<sampleType>5</sampleType>"
            "<printFiles><f>one.vec</f><f>p@two.vec</f><f>three.vec</f></printFiles>",
            {"1001+1002+1003+ closed [1001.otf 1002.otf 1003.otf] 1001:一|丁|丂|七 "
             "1002:一|丁|丂|七 "
             "1003:一|丁|丂|七"},
            {"SingleVECToVLB one.vec 1001.vlb",
             "ConvertVLBToOTF 1001.vlb 1001.otf GlyphForge-OTF.ini family 1001",
             "SingleVECToVLB p@two.vec 1002.vlb",
             "ConvertVLBToOTF 1002.vlb 1002.otf GlyphForge-OTF.ini family 1002",
             "SingleVECToVLB three.vec 1003.vlb",
             "ConvertVLBToOTF 1003.vlb 1003.otf GlyphForge-OTF.ini family 1003"},
            kUnread},
        Way{"kind 2: the reference font registered, not built; extra references not renumbered",
            {{u"x.vec", {0x4E2D}}, {u"batch7@y.vec", {0x6587, 0x5B57}}},
            "<sampleType>2</sampleType><refFile>ref.TTF</refFile>"
            "<refExFiles><f>x.vec</f></refExFiles><printFiles><f>batch7@y.vec</f></printFiles>",
            {"y.vec closed [ref.TTF 1001.otf 1002.otf] Ref:文|字 1001:文|字 1002:一|丁"},
            {"GetOTFChineseName ref.TTF 256", "SingleVECToVLB x.vec 1001.vlb",
             "ConvertVLBToOTF 1001.vlb 1001.otf GlyphForge-OTF.ini family 1001",
             "SingleVECToVLB batch7@y.vec 1002.vlb", "ModifyVLBCode 1002.vlb 19968",
             "ConvertVLBToOTF 1002.vlb 1002.otf GlyphForge-OTF.ini family 1002"},
            {u"codes.txt"}},
        Way{"kind 2: a reference glyph file is built, not renumbered",
            {{u"r.vec", {0x4E2D}}, {u"y.vec", {0x6587}}},
            "<sampleType>2</sampleType><refFile>r.vec</refFile>"
            "<printFiles><f>y.vec</f></printFiles>",
            {"y.vec closed [1001.otf 1002.otf] 1001:文 1002:一"},
            {"SingleVECToVLB r.vec 1001.vlb",
             "ConvertVLBToOTF 1001.vlb 1001.otf GlyphForge-OTF.ini family 1001",
             "SingleVECToVLB y.vec 1002.vlb", "ModifyVLBCode 1002.vlb 19968",
             "ConvertVLBToOTF 1002.vlb 1002.otf GlyphForge-OTF.ini family 1002"},
            kUnread},
        Way{"kind 0 with a code list file: the listed codes at their own values",
            {{u"a.vec", {0x4E2D, 0x6587, 0x5B57}}},
            "<sampleType>0</sampleType><codesFile>codes.txt</codesFile>"
            "<printFiles><f>a.vec</f></printFiles>",
            {"a.vec closed [1001.otf] 1001:中,字"},
            {kBuildA[0], kBuildA[2]},
            kUnread},
        Way{"kind 1 reads no code list file",
            {{u"a.vec", {0x4E2D, 0x6587}}},
            "<sampleType>1</sampleType><codesFile>codes.txt</codesFile>"
            "<printFiles><f>a.vec</f></printFiles>",
            {"a.vec closed [1001.otf] 1001:一|丁"},
            kBuildA,
            kUnread},
        Way{"kind 4: named with the prefix, the font keeps its own codes",
            {{u"p@a.vec", {0x4E2D, 0x6587}}},
            "<sampleType>4</sampleType><printFiles><f>p@a.vec</f></printFiles>",
            {"p@a.vec closed [1001.otf] 1001:啊,阿,埃,挨..."},
            {"SingleVECToVLB p@a.vec 1001.vlb",
             "ConvertVLBToOTF 1001.vlb 1001.otf GlyphForge-OTF.ini family 1001"},
            kUnread},
        Way{"merge: one library printed under the merged name, each file's codes on a new row",
            {{u"first.vec", {0x4E2D}}, {u"second.vec", {0x6587, 0x5B57}}},
            "<sampleType>3</sampleType><merge>true</merge><newLine>1</newLine>"
            "<copies>2</copies><printFiles><f>first.vec</f><f>second.vec</f></printFiles>",
            {"first、econd.vec closed [1003.otf] 1003:一|丁,丂",
             "first、econd.vec closed [1003.otf] 1003:一|丁,丂"},
            {"SingleVECToVLB first.vec 1001.vlb", "SingleVECToVLB second.vec 1002.vlb",
             "MergeVLBFile 1001.vlb 1002.vlb", "ModifyVLBCode 1003.vlb 19968",
             "ConvertVLBToOTF 1003.vlb 1003.otf GlyphForge-OTF.ini family 1003"},
            kUnread},
        Way{"a companion file of the input directory gives the TrueType font its metrics",
            {{u"a.bec", {0x4E2D}}, {u"y.bec", {0x4E00}}},
            "<sampleType>3</sampleType><compFile>y.bec</compFile>"
            "<printFiles><f>a.bec</f></printFiles>",
            {"a.bec closed [1001.ttf] 1001:一"},
            {"SingleVECToVLB a.bec 1001.blb", "ModifyVLBCode 1001.blb 19968",
             "CreateYSttf E:\\Ftp\\PrintFile\\y.bec 1001.blb 1001.ttf GlyphForge-TTF.ini "
             "family 1001"},
            {u"codes.txt", u"ref.TTF", u"y.bec"}}));

// One way a job fails, with what was printed before it stopped.
enum class Fault { None, NoLibrary, Missing, Failing, NoPrinter, NotStarted, Refused };
// One row of the failure table. The fault is put in place before the job runs; rows with
// Fault::None fail through their description or their input files alone.
struct Failure {
  const char* what;
  Fault fault;
  // Null for the other faults, so it may be read only under those two.
  const char* function;  // of the font-building library, for Missing and Failing
  std::string xml;
  // The code the whole job returns, which is that of the step that stopped it.
  ResultCode expected;
  // Includes documents that were aborted, and sheets finished before the failing file was reached.
  // An empty list means the job stopped before it opened a document.
  Lines documents;
  // What the failing calls reported, paths in full; the fake printer
  // reports nothing.
  Lines diagnostics = {};
};

// Serves Failure as the overload above serves Way: test output names the case by its description.
void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.what; }

class JobFailures : public JobMachine, public ::testing::WithParamInterface<Failure> {
 protected:
  // Changes the fakes of this fixture, so it has to run before the job does. At most one fault is
  // set per case, which ties the expected code to a single cause.
  void Inflict(Fault fault, const char* function) {
    switch (fault) {
      case Fault::None:
        break;
      case Fault::NoLibrary:
        fontBuilder.Remove("");
        break;
      case Fault::Missing:
        // The function can no longer be looked up, so the job fails at GetProcAddress and reports
        // kGlyphForgeFunctionMissing whichever function it was.
        fontBuilder.Remove(function);
        break;
      case Fault::Failing:
        // Here the function is still found but its call returns 0, which gives the code of that
        // particular step, such as kRenumberFailed for ModifyVLBCode.
        fontBuilder.failing.insert(function);
        break;
      case Fault::NoPrinter:
        // The code stored here is the one the job is expected to return. The same member serves
        // the next fault with another code, and in both cases no document is recorded.
        printer.openFailure = kPrintDialogFailed;
        break;
      case Fault::NotStarted:
        printer.openFailure = kStartDocFailed;
        break;
      case Fault::Refused:
        // Unlike an open failure, this leaves a document in the record: the sheet is drawn and
        // closed, and the job still ends with kStartDocFailed.
        printer.refusesDocuments = true;
        break;
    }
  }
};

// Runs a job that must fail and checks its code, its printed documents, its reports and that all
// four inputs survive. Inputs are given up only by a job that succeeds as a whole: in the first
// case a.vec has already been printed when missing.vec stops the job, and it is still kept.
TEST_P(JobFailures, StopWithTheirCodeAndKeepTheirInputs) {
  const Failure& failure = GetParam();
  SCOPED_TRACE(failure.what);
  PutGlyphFile(u"a.vec", {0x4E2D, 0x6587});
  PutGlyphFile(u"b.vec", {0x5B57});
  PutInput(u"ref.TTF", "Ref");
  // Has the extension of a library but not the content of one, for the case in which opening the
  // staged copy fails.
  PutInput(u"bad.vlb", "no library");
  // Comes after the inputs are in place and before Run, so the fault strikes the job and not its
  // preparation.
  Inflict(failure.fault, failure.function);
  ClearRecordedDiagnostics();
  EXPECT_EQ(Run("<root>" + failure.xml + "</root>"), failure.expected);
  EXPECT_EQ(Summaries(), failure.documents);
  // Compared even when empty: a job refused for its own content, such as an unsupported extension,
  // must not report a failed call.
  EXPECT_EQ(Diagnostics(), failure.diagnostics);
  EXPECT_EQ(Sorted(InputFiles()), Sorted({u"a.vec", u"b.vec", u"bad.vlb", u"ref.TTF"}));
  ExpectNothingStaged();
}

// The smallest job that goes through conversion, renumbering, font build and printing, so the
// faults in each of these steps can share it.
const std::string kTextOfA = "<sampleType>3</sampleType><printFiles><f>a.vec</f></printFiles>";
// Needs two files so that there is something to join. They take the stamps 1001 and 1002, the
// names seen in the report of the failed merge.
const std::string kMergeOfAB =
    "<sampleType>3</sampleType><merge>true</merge><printFiles><f>a.vec</f><f>b.vec</f>"
    "</printFiles>";

// The expected documents show how far each job got. Kind 1 prints a.vec before missing.vec stops
// it, and b.vec is not tried. Kind 5 and the merge need all their files before the first sheet, so
// one missing file leaves nothing printed. The refused document is the first of two copies, and
// the second is not attempted. For the oversized font the document was already open when the size
// failed, so it is recorded as aborted with no text, and b.vec does not follow.
INSTANTIATE_TEST_SUITE_P(
    Driver, JobFailures,
    ::testing::Values(
        Failure{"a print file that is not there stops the job after the files before it",
                Fault::None,
                nullptr,
                "<sampleType>1</sampleType>"
                "<printFiles><f>a.vec</f><f>missing.vec</f><f>b.vec</f></printFiles>",
                kPrintFileNotUploaded,
                {"a.vec closed [1001.otf] 1001:一|丁"}},
        Failure{"kind 5: a file that fails stops the job before anything is printed",
                Fault::None,
                nullptr,
                "<sampleType>5</sampleType><printFiles><f>a.vec</f><f>missing.vec</f>"
                "</printFiles>",
                kPrintFileNotUploaded,
                {}},
        Failure{"kind 2: a reference column that cannot be built, also before a good one",
                Fault::None,
                nullptr,
                "<sampleType>2</sampleType><refExFiles><f>missing.vec</f><f>b.vec</f>"
                "</refExFiles><printFiles><f>a.vec</f></printFiles>",
                kPrintFileNotUploaded,
                {}},
        Failure{"a merge stops at the first file that cannot join, before printing",
                Fault::None,
                nullptr,
                "<sampleType>3</sampleType><merge>true</merge>"
                "<printFiles><f>a.vec</f><f>missing.vec</f></printFiles>",
                kPrintFileNotUploaded,
                {}},
        Failure{"no font-building library",
                Fault::NoLibrary,
                nullptr,
                kTextOfA,
                kGlyphForgeFunctionMissing,
                {},
                {"LoadLibraryW returned 0: C:\\Suite\\GlyphForge.dll"}},
        Failure{"no renumbering function",
                Fault::Missing,
                "ModifyVLBCode",
                kTextOfA,
                kGlyphForgeFunctionMissing,
                {},
                {"GetProcAddress returned 0: ModifyVLBCode, C:\\Suite\\GlyphForge.dll"}},
        Failure{"the conversion to a library fails",
                Fault::Failing,
                "SingleVECToVLB",
                kTextOfA,
                kLibraryConversionFailed,
                {},
                {"SingleVECToVLB returned 0: E:\\Ftp\\PrintFile\\a.vec, E:\\PrinterTmp\\1001.vlb"}},
        Failure{"the renumbering fails",
                Fault::Failing,
                "ModifyVLBCode",
                kTextOfA,
                kRenumberFailed,
                {},
                {"ModifyVLBCode returned 0: E:\\PrinterTmp\\1001.vlb"}},
        Failure{"the merge fails",
                Fault::Failing,
                "MergeVLBFile",
                kMergeOfAB,
                kMergeFailed,
                {},
                {"MergeVLBFile returned 0: E:\\PrinterTmp\\1001.vlb, E:\\PrinterTmp\\1002.vlb"}},
        Failure{"a reference font without a name",
                Fault::Failing,
                "GetOTFChineseName",
                "<sampleType>2</sampleType><refFile>ref.TTF</refFile>"
                "<printFiles><f>a.vec</f></printFiles>",
                kFontNameFailed,
                {},
                {"GetOTFChineseName returned 0: E:\\Ftp\\PrintFile\\ref.TTF"}},
        Failure{"a print file of no font kind",
                Fault::None,
                nullptr,
                "<sampleType>3</sampleType><printFiles><f>x.txt</f></printFiles>",
                kUnsupportedFileFormat,
                {}},
        Failure{"the font build fails",
                Fault::Failing,
                "ConvertVLBToOTF",
                kTextOfA,
                kFontConversionFailed,
                {},
                {"ConvertVLBToOTF returned 0: E:\\PrinterTmp\\1001.vlb, E:\\PrinterTmp\\1001.otf, "
                 "C:\\Suite\\GlyphForge-OTF.ini"}},
        Failure{"a library the glyph cache cannot read gives the glyph cache's code",
                Fault::None,
                nullptr,
                "<sampleType>3</sampleType><printFiles><f>bad.vlb</f></printFiles>",
                kFileDataError,
                {},
                {"KXGD_OpenFile returned 27: E:\\PrinterTmp\\1001.vlb"}},
        Failure{"no default printer", Fault::NoPrinter, nullptr, kTextOfA, kPrintDialogFailed, {}},
        Failure{"a document that does not start",
                Fault::NotStarted,
                nullptr,
                kTextOfA,
                kStartDocFailed,
                {}},
        Failure{"a printer that refuses the document: no second copy",
                Fault::Refused,
                nullptr,
                "<sampleType>3</sampleType><copies>2</copies><printFiles><f>a.vec</f>"
                "</printFiles>",
                kStartDocFailed,
                {"a.vec closed [1001.otf] 1001:一,丁"}},
        Failure{"a sheet whose font fits no cell is aborted",
                Fault::None,
                nullptr,
                "<sampleType>3</sampleType><fontSize1>8000</fontSize1>"
                "<printFiles><f>a.vec</f><f>b.vec</f></printFiles>",
                kFontTooLarge,
                {"a.vec aborted [1001.otf]"}},
        Failure{"a library sheet of no library type is aborted",
                Fault::None,
                nullptr,
                "<sampleType>4</sampleType><libraryType>9</libraryType>"
                "<printFiles><f>a.vec</f></printFiles>",
                kUnknownLibraryType,
                {"a.vec aborted [1001.otf]"}}));

// Refused before the first build: no wait, no INI name, no library call.
TEST_F(JobMachine, UnknownKindsAreRefusedBeforeAnythingIsBuilt) {
  PutGlyphFile(u"a.vec", {0x4E2D});
  // One value above and one below the kinds in use, so a check of the upper end alone would not
  // pass. The same input serves both turns because a refused job keeps it.
  for (const char* kind : {"99", "-1"}) {
    EXPECT_EQ(Run(std::string("<root><sampleType>") + kind +
                  "</sampleType><printFiles><f>a.vec</f></printFiles></root>"),
              kUnknownSampleKind)
        << kind;
  }
  // Every font costs at least a look at the clock, and the first a whole second's wait, so an
  // unmoved clock shows that no stamp was taken.
  EXPECT_EQ(Clock().now(), kStart);
  EXPECT_EQ(
      System().readProfileText(ApplicationDirectory() + u"GlyphForge-OTF.ini", u"NAME", u"ChnName"),
      u"");
  EXPECT_EQ(fontBuilder.calls, Lines{});
  EXPECT_TRUE(printer.documents().empty());
  EXPECT_EQ(InputFiles(), Names{u"a.vec"});
}

// Every font of a job gets a stamp of its own second, the first after a
// whole second's wait; a later font waits only until the clock has passed
// the stamp before it, which printing the font before may have done. Also
// for a merge, whose files are stamped one by one before the merged font.
TEST_F(JobMachine, FontsWaitOnlyUntilTheClockHasPassedTheStampBefore) {
  struct Case {
    const char* what;
    // How far the fake printer moves the clock while it prints a document. This is the time a
    // later font may save on its own wait.
    std::int64_t printingMilliseconds;
    bool merge;
    // In milliseconds, one entry per stamp taken, including entries of 0 where the clock had
    // already moved on.
    std::vector<std::int64_t> waits;
    Names stamps;
  };
  // With 650 ms, the first font is stamped at 1001.0 and printed by 1001.65, so 350 ms are left
  // until 1002. With 2.5 s, printing ends at 1003.5, then 1006.0, then 1008.5: no wait is needed,
  // and the stamps are the seconds reached, 1003, 1006 and 1008. The merge prints nothing between
  // its stamps, so its printing time saves nothing: four files and the merged font wait a full
  // second each, and only the last stamp, 1005, becomes a font.
  const Case cases[] = {
      {"printing takes no time",
       0,
       false,
       {1000, 1000, 1000, 1000},
       {u"1001", u"1002", u"1003", u"1004"}},
      {"printing takes 650 ms",
       650,
       false,
       {1000, 350, 350, 350},
       {u"1001", u"1002", u"1003", u"1004"}},
      {"printing takes 2.5 s", 2500, false, {1000, 0, 0, 0}, {u"1001", u"1003", u"1006", u"1008"}},
      {"a merge of four files", 2500, true, {1000, 1000, 1000, 1000, 1000}, {u"1005"}},
  };
  for (const Case& c : cases) {
    // Put back in every turn, because the successful job of the turn before consumed them.
    for (const char16_t* name : {u"a.vec", u"b.vec", u"c.vec", u"d.vec"})
      PutGlyphFile(name, {0x4E00, 0x4E01});
    // Starts each case from the same second, so that its first stamp is 1001 again.
    clock.Set(kStart);
    // The library's list of built faces grows from job to job; without this the stamps of earlier
    // cases would be compared too.
    fontBuilder.faces.clear();
    printer.printingMilliseconds = c.printingMilliseconds;
    EXPECT_EQ(
        Run(std::string("<root><sampleType>3</sampleType><merge>") + (c.merge ? "true" : "false") +
            "</merge><printFiles><f>a.vec</f><f>b.vec</f><f>c.vec</f><f>d.vec</f>"
            "</printFiles></root>"),
        0)
        << c.what;
    EXPECT_EQ(clock.waits(), c.waits) << c.what;
    EXPECT_EQ(fontBuilder.faces, c.stamps) << c.what;
  }
}

// Pages go to the printer in 16 bits; the sheet filters with the full range.
TEST_F(JobMachine, PrintRangeAndOrientationReachThePrinter) {
  PutGlyphFile(u"a.vec", {0x4E2D});
  // A fatal assertion: if the job failed, the checks on its document below would say nothing
  // useful.
  ASSERT_EQ(Run("<root><sampleType>3</sampleType><startPage>2</startPage><endPage>70000"
                "</endPage><landscapeMode>true</landscapeMode>"
                "<printFiles><f>a.vec</f></printFiles></root>"),
            0);
  // Guards the access to element 0, which would be out of range if nothing had been recorded.
  ASSERT_EQ(printer.documents().size(), 1u);
  const FakePrinter::Document& document = printer.documents()[0];
  EXPECT_EQ(document.fromPage, 2);
  // 70000 does not fit in 16 bits, so what reaches the printer is the remainder, 70000 - 65536 =
  // 4464.
  EXPECT_EQ(document.toPage, 4464);
  EXPECT_TRUE(document.landscape);
}

}  // namespace

namespace {

// Codes U+10000 on, as many as asked: a whole font's worth.
std::vector<std::uint32_t> ManyCodes(std::size_t count) {
  // For a count of 3 the codes are 0x10000, 0x10001 and 0x10002. They are distinct and lie outside
  // the range of the index codes, so a renumbered glyph cannot be mistaken for one that kept its
  // code.
  std::vector<std::uint32_t> codes(count);
  for (std::size_t i = 0; i < count; ++i) codes[i] = 0x10000 + static_cast<std::uint32_t>(i);
  return codes;
}

// Each recorded call starts with the function's name followed by its arguments, so a match at
// position 0 is enough. Searching backwards from position 0 looks at the start of the string only.
// A name that is the beginning of a longer one would match that too.
bool Called(const std::vector<std::string>& calls, const std::string& function) {
  return std::any_of(calls.begin(), calls.end(),
                     [&](const std::string& call) { return call.rfind(function, 0) == 0; });
}

// Index codes run from U+4E00 up to the surrogates: a file of more glyphs is
// refused with its code set read, before renumbering or building; the
// library sheet, which keeps the fonts' own codes, takes it.
TEST_F(JobMachine, GlyphFilesBeyondTheIndexCodesAreRefusedBeforeTheBuild) {
  struct Case {
    const char* what;
    int kind;
    std::size_t glyphs;
    ResultCode expected;
  };
  // The first two rows stand on either side of the limit. The third repeats the excess for a
  // second kind that uses index codes, and the last shows that the same excess is accepted where
  // the fonts keep their own codes.
  const Case cases[] = {
      {"list, every index code", List, kIndexCodeCount, 0},
      {"list, one glyph more", List, kIndexCodeCount + 1, kFileFull},
      {"text, one glyph more", Text, kIndexCodeCount + 1, kFileFull},
      {"library, one glyph more", Library, kIndexCodeCount + 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Written anew for each case: an accepted job has consumed the file, and a refused one has
    // left a file whose glyph count may differ.
    PutGlyphFile(u"big.vecx", ManyCodes(c.glyphs));
    // Called searches the whole list, so calls of an earlier case would count as calls of this
    // one.
    fontBuilder.calls.clear();
    // The printer keeps the documents of earlier cases, so the check below is on growth and not on
    // a total.
    const std::size_t printed = printer.documents().size();
    EXPECT_EQ(Run("<root><sampleType>" + std::to_string(c.kind) +
                  "</sampleType><libraryType>0</libraryType><printFiles><f>big.vecx</f>"
                  "</printFiles></root>"),
              c.expected);
    const bool refused = c.expected != 0;
    // Renumbering is expected only for accepted files of the kinds that use index codes, whereas
    // the font build on the next line is expected for every accepted file.
    EXPECT_EQ(Called(fontBuilder.calls, "ModifyVLBCode"), !refused && c.kind != Library);
    EXPECT_EQ(Called(fontBuilder.calls, "ConvertVLBToOTF"), !refused);
    EXPECT_EQ(printer.documents().size(), printed + (refused ? 0 : 1));
    // A refused job keeps its input and an accepted one uses it up, the same rule as in the tables
    // above.
    EXPECT_EQ(InputFiles(), refused ? Names{u"big.vecx"} : Names{});
    ExpectNothingStaged();
  }
}

// A print range past the sheet's last page leaves nothing to print: the
// document is cancelled, not spooled as one blank page.
TEST_F(JobMachine, DocumentsWithNoPageInTheRangeAreCancelled) {
  PutGlyphFile(u"a.vec", {0x4E2D});
  PutGlyphFile(u"b.vec", {0x4E2D});
  // The sheet of a single glyph has one page, so a range from page 2 on selects nothing. The job
  // still returns 0: an empty range is not a failure.
  ASSERT_EQ(Run("<root><sampleType>1</sampleType><startPage>2</startPage>"
                "<printFiles><f>a.vec</f></printFiles></root>"),
            0);
  // The counterpart: the same kind of sheet with page 1 inside the range must be closed normally,
  // which shows that the cancelling depends on the range and not on the sheet's size.
  ASSERT_EQ(Run("<root><sampleType>1</sampleType><startPage>1</startPage><endPage>1</endPage>"
                "<printFiles><f>b.vec</f></printFiles></root>"),
            0);
  // Both jobs leave a record, the cancelled one included, and the two accesses below rely on that
  // count.
  ASSERT_EQ(printer.documents().size(), 2u);
  EXPECT_EQ(printer.documents()[0].end, FakePrinter::End::Aborted);
  EXPECT_EQ(printer.documents()[1].end, FakePrinter::End::Closed);
}

}  // namespace

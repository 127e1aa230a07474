/*
 * Tests the command line tool at three levels: the argument parser, the text of the reports, and
 * the built program itself, started through the shell. The parser and report tests call the
 * functions directly with hand-made input; the program tests go through RunReview, which captures
 * exit status and output, and compare fixture fonts whose differences are known. Code lists the
 * program writes are read back by ReadByAJob, with the reader a job uses, so a list a job could
 * not take fails here. Each program test keeps its files in a TempDir of its own.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

#include "code_list_file.h"
#include "file_bytes.h"
#include "glyph_file.h"
#include "job/code_list_reader.h"
#include "job/job_directories.h"
#include "kxop_commands.h"
#include "platform/native/memory_machine.h"
#include "review_arguments.h"
#include "review_fixtures.h"
#include "review_report.h"
#include "sheet_plot.h"

namespace {

// Every option kxop's table gives changes and coverage has its setter.
TEST(ReviewArguments, EveryOptionOfTheTableIsTaken) {
  for (const OptionRow& option : KxopOptionRows())
    for (const char* word : {"changes", "coverage"}) {
      if (!Takes(option, word, true)) continue;
      std::vector<std::string> arguments = {word, "a.ttf", "b.ttf", option.spelling};
      // The same value goes to every such option, fit or not: --sort 1 may be refused as a bad
      // value, which is no failure here, since only the words "unknown option" are looked for.
      if (option.takesValue()) arguments.push_back("1");
      const ReviewArguments parsed = ParseReviewArguments(arguments);
      EXPECT_EQ(parsed.error.find("unknown option"), std::string::npos) << parsed.error;
    }
}

TEST(ReviewArguments, CommandLines) {
  // Rows 1, 3, 8 and 9 are parsed again by index after the loop, so a new row must go after them
  // or those indexes must move along.
  const struct {
    std::vector<std::string> arguments;
    const char* error;  // empty: accepted
  } cases[] = {
      {{"changes", "a.ttf", "b.otf"}, ""},
      {{"changes", "--threshold=3", "a.ttf", "--codes", "4E00-4FFF", "b.vec", "--index", "2",
        "--old-index=1"},
       ""},
      {{"changes", "a.ttf", "b.ttf", "--out", "x.txt", "--overlay=x.png"}, ""},
      {{"changes", "a.ttf", "b.ttf", "--sort", "size", "--min-change=1.5"}, ""},
      {{"changes", "a", "b", "--sort", "big"}, "bad value for --sort: big"},
      {{"changes", "a", "b", "--min-change", "-1"}, "bad value for --min-change: -1"},
      {{"changes", "a", "b", "--min-change", "1e9"}, "bad value for --min-change: 1e9"},
      {{"changes", "a", "b", "--min-change", "."}, "bad value for --min-change: ."},
      {{"coverage", "a.ttc", "--index=1", "--repertoire", "7016", "--out", "d"}, ""},
      {{"changes", "a.ttf", "--help"}, ""},
      {{}, "no command"},
      {{"diff", "a", "b"}, "unknown command diff"},
      {{"changes", "a.ttf"}, "changes needs OLD and NEW"},
      {{"changes", "a", "b", "c"}, "unexpected argument c"},
      {{"changes", "a", "b", "--threshold", "-1"}, "bad value for --threshold: -1"},
      {{"changes", "a", "b", "--threshold", "x"}, "bad value for --threshold: x"},
      {{"changes", "a", "b", "--index"}, "--index needs a value"},
      {{"changes", "a", "b", "--out="}, "bad value for --out: "},
      {{"changes", "a", "b", "--repertoire", "7016"}, "unknown option --repertoire for changes"},
      {{"coverage"}, "coverage needs FONT"},
      {{"coverage", "a", "b"}, "unexpected argument b"},
      {{"coverage", "a", "--threshold", "3"}, "unknown option --threshold for coverage"},
      {{"changes", "a", "--unencoded", "b"}, ""},
      {{"changes", "a", "b", "--unencoded=yes"}, "--unencoded takes no value"},
      {{"changes", "a", "b", "--text", "t.txt"}, "--text FILE gives the lines of --context DIR"},
      {{"changes", "a", "b", "--text", "t.txt", "--context", "d"}, ""},
  };
  for (const auto& c : cases) {
    const ReviewArguments parsed = ParseReviewArguments(c.arguments);
    const std::string line = ::testing::PrintToString(c.arguments);
    EXPECT_EQ(parsed.ok, std::string(c.error).empty()) << line;
    EXPECT_EQ(parsed.error, c.error) << line;
  }
  const ReviewArguments changes = ParseReviewArguments(cases[1].arguments);
  EXPECT_EQ(changes.verb, ReviewVerb::Changes);
  EXPECT_EQ(changes.changes.oldFile, "a.ttf");
  EXPECT_EQ(changes.changes.newFile, "b.vec");
  EXPECT_EQ(changes.changes.codes, "4E00-4FFF");
  EXPECT_EQ(changes.changes.threshold, 3);
  EXPECT_EQ(changes.changes.newIndex, 2);
  EXPECT_EQ(changes.changes.oldIndex, 1);
  // Only --index is given, and the old file's index follows it to 3; in row 1 --old-index=1 stands
  // beside --index 2 and wins for OLD.
  const ChangesCommand defaults =
      ParseReviewArguments({"changes", "a", "b", "--index", "3"}).changes;
  EXPECT_EQ(defaults.oldIndex, 3);
  EXPECT_EQ(defaults.threshold, kDefaultThreshold);
  EXPECT_EQ(defaults.codes, "all");
  EXPECT_EQ(defaults.out, "out/changes/changed.txt");
  EXPECT_TRUE(defaults.overlay.empty());
  EXPECT_EQ(defaults.order, ChangeOrder::Code);
  EXPECT_EQ(defaults.minChange, 0);
  const ChangesCommand ordered = ParseReviewArguments(cases[3].arguments).changes;
  EXPECT_EQ(ordered.order, ChangeOrder::Size);
  EXPECT_EQ(ordered.minChange, 1.5);
  EXPECT_FALSE(defaults.unencoded);
  EXPECT_TRUE(ParseReviewArguments({"changes", "a", "--unencoded", "b"}).changes.unencoded);
  const ReviewArguments coverage = ParseReviewArguments(cases[8].arguments);
  EXPECT_EQ(coverage.verb, ReviewVerb::Coverage);
  EXPECT_EQ(coverage.coverage.index, 1);
  EXPECT_EQ(coverage.coverage.repertoire, "7016");
  EXPECT_EQ(coverage.coverage.outDir, "d");
  // Help is accepted although NEW is missing: asking for it overrides the count of files.
  EXPECT_EQ(ParseReviewArguments(cases[9].arguments).verb, ReviewVerb::Help);
}

TEST(ReviewReport, SummaryLines) {
  // Codes are padded to four hex digits and may run longer: 0x41 gives 0041, 0x20000 keeps its
  // five. With a limit of 2, four codes give the first two and a count of the other 2.
  EXPECT_EQ(FirstCodes({}), "");
  EXPECT_EQ(FirstCodes({0x41, 0x4E2D, 0x20000}), "0041 4E2D 20000");
  EXPECT_EQ(FirstCodes({1, 2, 3, 4}, 2), "0001 0002 (and 2 more)");

  // Filled in by hand, without fonts, so that each kind of line can be provoked. The counts in
  // brackets may overlap: 4E02 is both drawn alike and re-encoded, so 1 and 2 cover just 4E01 and
  // 4E02 of the three unchanged codes.
  Comparison comparison;
  comparison.onlyBefore = {0x4E00};
  comparison.onlyAfter = {0x4E05, 0x4E06};
  comparison.addedFrom = {{0x4E06, 0x4E00}};
  comparison.unchanged = {0x4E01, 0x4E02, 0x4E03};
  comparison.drawnAlike = {0x4E02};
  comparison.reencoded = {0x4E01, 0x4E02};
  comparison.uncomparable = {{0x4E04, "NEW: the glyph has no outline"}};
  // Appends a glyph whose metrics agree on both sides, so a caller alters just what its line shall
  // show. The reference points into the vector, which the next call may reallocate, so each glyph
  // must be finished before another is appended.
  const auto changed = [&](uint32_t code, ChangeKind kind) -> ChangedGlyph& {
    comparison.changed.emplace_back();
    ChangedGlyph& glyph = comparison.changed.back();
    glyph.code = code;
    glyph.kind = kind;
    glyph.beforeMetrics = glyph.afterMetrics = {1000, 50, 30, VerticalMetrics{1000, 880}};
    return glyph;
  };
  ChangedGlyph& moved = changed(0x4E2D, ChangeKind::Outline);
  // Distances are printed with one decimal and per mille with two: 19.96 becomes 20.0 and 1.234
  // becomes 1.23.
  moved.distance = 19.96;
  moved.perMille = 1.234;
  changed(0x6587, ChangeKind::Metrics).afterMetrics.advance = 1040;
  ChangedGlyph& shifted = changed(0x6588, ChangeKind::Metrics);
  // A shift of 30 moves the ink without altering the advance: left 50 + 30 = 80, right 30 - 30 =
  // 0.
  shifted.shift = 30;
  shifted.afterMetrics.left = 80;
  shifted.afterMetrics.right = 0;
  changed(0x6589, ChangeKind::Metrics).afterMetrics.vertical = VerticalMetrics{1000, 930};
  ChangedGlyph& both = changed(0x658A, ChangeKind::OutlineAndMetrics);
  both.distance = 20;
  both.afterMetrics = {970, 40, 20, VerticalMetrics{1000, 880}};  // bearings follow the outline
  changed(0x658B, ChangeKind::SwappedWith).partner = 0x658C;
  changed(0x658D, ChangeKind::MovedFrom).partner = 0x4E00;
  // The totals come first, then a line for each changed code in the order given, then the added
  // and the removed ones. A pure metrics change gives no distance. 4E00 is still listed as
  // removed, although 4E06 and 658D are reported as moved from it.
  EXPECT_EQ(ChangesSummary(comparison),
            "only in OLD: 1: 4E00\n"
            "only in NEW: 2: 4E05 4E06\n"
            "changed: 7: 4E2D 6587 6588 6589 658A 658B 658D\n"
            "unchanged: 3 (1 written differently, drawn alike; 2 re-encoded, the same shape)\n"
            "not compared: 4E04: NEW: the glyph has no outline\n"
            "4E2D: outline, 20.0 units, 1.23‰\n"
            "6587: metrics: advance 1000 → 1040\n"
            "6588: metrics: left side bearing 50 → 80, right side bearing 30 → 0\n"
            "6589: metrics: vertical origin 880 → 930\n"
            "658A: outline and metrics, 20.0 units, 0.00‰; advance 1000 → 970\n"
            "658B: swapped with 658C, 0.0 units, 0.00‰\n"
            "658D: moved from 4E00, 0.0 units, 0.00‰\n"
            "4E05: added\n"
            "4E06: added, moved from 4E00\n"
            "4E00: removed\n");
  comparison.belowMinChange = {0x4E03};
  EXPECT_NE(ChangesSummary(comparison)
                .find("unchanged: 3 (1 written differently, drawn alike; 2 re-encoded, the same "
                      "shape; 1 changed less than --min-change)\n"),
            std::string::npos);
  EXPECT_EQ(CoverageLine("gb2312", {6763, 6761, {0x554A, 0x9F44}, {}}),
            "gb2312: 6761 of 6763 codes mapped, 2 missing: 554A 9F44\n");
}

struct ProgramRun {
  // Stays -1 unless the command ended by an ordinary exit.
  int status = -1;
  std::string output;  // standard output and error
};

// The arguments go to the shell as they are, so paths must come through Quoted. The log lies in
// the caller's temp directory and is overwritten by each run, so one TempDir serves several runs
// in turn.
ProgramRun RunReview(const std::string& arguments, const TempDir& temp) {
  const std::string log = temp.Path("output.txt").string();
  // Order matters: output goes to the log first, and 2>&1 then sends errors to the same place; the
  // other way round they would miss the log.
  const std::string command = std::string(KXOP_REVIEW) + " " + arguments + " > " + log + " 2>&1";
  ProgramRun run;
  const int status = std::system(command.c_str());
  // system() returns a wait status, not the exit code; WEXITSTATUS has a meaning just when
  // WIFEXITED holds.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  const std::optional<std::vector<uint8_t>> bytes = suite::readFileBytes(log);
  if (bytes) run.output.assign(bytes->begin(), bytes->end());
  return run;
}

// What a job reads of a code list file the program wrote.
CodeList ReadByAJob(const std::filesystem::path& file) {
  const std::optional<std::vector<uint8_t>> bytes = suite::readFileBytes(file);
  // EXPECT, not ASSERT, as googletest allows ASSERT just in functions that return void. After a
  // missing file the job sees an empty text, and the test has failed already.
  EXPECT_TRUE(bytes) << file;
  // The memory machine is state shared beyond this function: it is cleared before, so no earlier
  // file is seen, and after, so none is left for the next reader.
  ClearMemoryMachine();
  PutMemoryFile(Directories().input + u"codes.txt",
                bytes ? std::string(bytes->begin(), bytes->end()) : "");
  CodeList codes;
  ReadCodeList(Directories().input + u"codes.txt", codes);
  ClearMemoryMachine();
  return codes;
}

// Holds for paths without a single quote, which would end the quoting early.
std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

TEST(ReviewProgram, ChangesWritesTheChangedCodesForAJob) {
  TempDir temp;
  const ProgramRun run =
      RunReview("changes " + Quoted(FixturePath("old.ttf")) + " " + Quoted(FixturePath("new.ttf")) +
                    " --overlay " + Quoted(temp.Path("pictures/changes.png")) +
                    " --out=" + Quoted(temp.Path("lists/changed.txt")) + " --glyphs " +
                    Quoted(temp.Path("glyphs")) + " --sheet " + Quoted(temp.Path("sheet")),
                temp);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("only in OLD: 1: " + FirstCodes({Gb2312Hanzi(kRemoved)}) + "\n"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("only in NEW: 1: " + FirstCodes({Gb2312Hanzi(kAdded)}) + "\n"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find(
                "changed: 2: " + FirstCodes({Gb2312Hanzi(kGrown), Gb2312Hanzi(kMoved)}) + "\n"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("unchanged: 21 "), std::string::npos) << run.output;
  EXPECT_EQ(ReadByAJob(temp.Path("lists/changed.txt")),
            (CodeList{Gb2312Hanzi(kGrown), Gb2312Hanzi(kMoved)}));
  EXPECT_TRUE(std::filesystem::is_regular_file(temp.Path("pictures/changes.png")));
  // The changed glyphs of each version, then the added and the removed ones,
  // as a contrast sheet prints them: a row each, the old version's a
  // reference that lacks the added code, the new one's holding the removed
  // code without outline.
  struct GlyphRows {
    const char* file;
    const char* font;
    std::vector<uint32_t> codes;
    uint32_t blank;  // a code without outline; 0: none
  };
  for (const GlyphRows& rows :
       {GlyphRows{"glyphs/old@old.ttf.vecx",
                  "old.ttf",
                  {Gb2312Hanzi(kGrown), Gb2312Hanzi(kMoved), Gb2312Hanzi(kRemoved)},
                  0},
        GlyphRows{
            "glyphs/new@new.ttf.vecx",
            "new.ttf",
            {Gb2312Hanzi(kGrown), Gb2312Hanzi(kMoved), Gb2312Hanzi(kAdded), Gb2312Hanzi(kRemoved)},
            Gb2312Hanzi(kRemoved)}}) {
    const suite::ReadResult read = suite::readGlyphFile(temp.Path(rows.file));
    ASSERT_EQ(read.status, suite::ReadStatus::Ok) << rows.file;
    EXPECT_EQ(read.set.unitsPerEm, 1000) << rows.file;
    const GlyphVersion version = OpenVersion(FixturePath(rows.font));
    EXPECT_EQ(read.set.ascender, version.ascender()) << rows.file;
    std::vector<uint32_t> codes;
    for (const suite::Glyph& glyph : read.set.glyphs) {
      codes.push_back(glyph.code);
      // The code was noted above before this branch goes on to the next glyph, so the blank one
      // still counts in the comparison of codes and their order.
      if (glyph.code == rows.blank) {
        EXPECT_TRUE(glyph.contours.empty()) << rows.file;
        continue;
      }
      suite::Glyph expected;
      EXPECT_FALSE(version.GlyphOf(glyph.code, expected));
      EXPECT_EQ(glyph, expected) << rows.file << ' ' << std::hex << glyph.code;
    }
    EXPECT_EQ(codes, rows.codes) << rows.file;
  }
  // kxop's own sheet of them, which kxop sheet prints.
  const std::optional<std::vector<uint8_t>> sheetBytes = suite::readFileBytes(temp.Path("sheet"));
  ASSERT_TRUE(sheetBytes);
  std::string sheetError;
  EXPECT_TRUE(ParseSheetPlot(std::string(sheetBytes->begin(), sheetBytes->end()), sheetError))
      << sheetError;

  // Only the codes asked for: ranges, or a code list file.
  ASSERT_TRUE(WriteCodeListFile(temp.Path("asked.txt"), {Gb2312Hanzi(kMoved), Gb2312Hanzi(0)}));
  const std::string asked = Quoted(temp.Path("asked.txt"));
  // Start and end are the same code, so the range holds one. The list file also asks for hanzi 0,
  // which did not change, and neither asks for the grown glyph, so both runs must give the moved
  // one alone.
  const std::string range =
      FirstCodes({Gb2312Hanzi(kMoved)}) + "-" + FirstCodes({Gb2312Hanzi(kMoved)});
  for (const std::string& codes : {asked, range}) {
    const ProgramRun limited = RunReview("changes " + Quoted(FixturePath("old.otf")) + " " +
                                             Quoted(FixturePath("new.otf")) + " --codes " + codes +
                                             " --out " + Quoted(temp.Path("limited.txt")),
                                         temp);
    ASSERT_EQ(limited.status, 0) << limited.output;
    EXPECT_EQ(ReadByAJob(temp.Path("limited.txt")), CodeList{Gb2312Hanzi(kMoved)}) << codes;
  }
  // Nothing changed: an empty list, no picture.
  const ProgramRun same = RunReview(
      "changes " + Quoted(FixturePath("versions.ttc")) + " " + Quoted(FixturePath("old.ttf")) +
          " --out " + Quoted(temp.Path("none.txt")) + " --overlay " + Quoted(temp.Path("none.png")),
      temp);
  ASSERT_EQ(same.status, 0) << same.output;
  EXPECT_NE(same.output.find("changed: 0\n"), std::string::npos) << same.output;
  EXPECT_NE(same.output.find("overlay: none, no glyph changed\n"), std::string::npos)
      << same.output;
  // The file must exist even with nothing in it, for ReadByAJob fails the test on a missing one.
  EXPECT_TRUE(ReadByAJob(temp.Path("none.txt")).empty());
  EXPECT_FALSE(std::filesystem::exists(temp.Path("none.png")));
}

// Every kind of change of the revisions, one line a code; sorted by size,
// the code list a job reads is in the same order, largest first.
TEST(ReviewProgram, ChangesTellsEachCodesKindAndDegree) {
  TempDir temp;
  const ProgramRun run =
      RunReview("changes " + Quoted(FixturePath("revision-1.ttf")) + " " +
                    Quoted(FixturePath("revision-2.ttf")) + " --sort size --out " +
                    Quoted(temp.Path("changed.txt")) + " --min-change 1",
                temp);
  ASSERT_EQ(run.status, 0) << run.output;
  const struct {
    size_t hanzi;
    std::string line;  // after "CODE: "
  } cases[] = {
      {1, "metrics: advance 1000 → 1040"},
      {3, "swapped with " + FirstCodes({Gb2312Hanzi(4)}) + ", "},
      {5, "removed"},
      {6, "outline, 1.0 units, "},
      {11, "metrics: vertical origin 880 → 930"},
      {12, "moved from " + FirstCodes({Gb2312Hanzi(13)}) + ", "},
      {14, "outline and metrics, "},
      {16, "added"},
  };
  for (const auto& c : cases) {
    // The newline in front ties the match to the start of a line, since the same code may also
    // stand in the totals. Numbers after a trailing comma are left open.
    EXPECT_NE(run.output.find("\n" + FirstCodes({Gb2312Hanzi(c.hanzi)}) + ": " + c.line),
              std::string::npos)
        << c.line << "\n"
        << run.output;
  }
  const CodeList written = ReadByAJob(temp.Path("changed.txt"));
  ASSERT_EQ(written.size(), 10u) << run.output;
  // Largest first puts the 1.0 unit change of hanzi 6 last, and --min-change 1 does not drop it.
  EXPECT_EQ(written.back(), Gb2312Hanzi(6));
  const size_t listed = run.output.find("changed: 10: ");
  ASSERT_NE(listed, std::string::npos) << run.output;
  std::vector<uint32_t> inOrder(written.begin(), written.end());
  // The totals line is cut out up to its newline, so an extra code at its end would be noticed as
  // well as a different order.
  EXPECT_EQ(run.output.substr(listed, run.output.find('\n', listed) - listed),
            "changed: 10: " + FirstCodes(inOrder));
}

// The vertical alternates come after the rest, matched by the code they
// stand for, in the summary's own form.
TEST(ReviewProgram, UnencodedComparesTheVerticalAlternates) {
  TempDir temp;
  const ProgramRun run = RunReview("changes " + Quoted(FixturePath("vertical-1.ttf")) + " " +
                                       Quoted(FixturePath("vertical-2.ttf")) +
                                       " --unencoded --out " + Quoted(temp.Path("changed.txt")),
                                   temp);
  ASSERT_EQ(run.status, 0) << run.output;
  // Each font has 3 alternates: one changed and one unchanged in both, with hanzi 2 in OLD alone
  // and hanzi 3 in NEW alone, so 1 + 1 + 1 = 3 a side.
  const std::string alternates =
      "vertical alternates (vert, vrt2), by the code they stand for: OLD 3, NEW 3\n"
      "only in OLD: 1: " +
      FirstCodes({Gb2312Hanzi(2)}) + "\nonly in NEW: 1: " + FirstCodes({Gb2312Hanzi(3)}) +
      "\nchanged: 1: " + FirstCodes({Gb2312Hanzi(0)}) + "\nunchanged: 1\n" +
      FirstCodes({Gb2312Hanzi(0)}) + ": outline, 20.0 units, ";
  EXPECT_NE(run.output.find("changed: 0\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find(alternates), std::string::npos) << run.output;
  // A change among the alternates does not reach the code list: the encoded glyphs are all
  // unchanged, so a job gets nothing to do.
  EXPECT_TRUE(ReadByAJob(temp.Path("changed.txt")).empty());
}

TEST(ReviewProgram, CoverageWritesTheMissingCodes) {
  TempDir temp;
  // old.ttf maps both hanzi but not 0x41, hence 2 of 3 mapped. The file's name without its ending
  // names the repertoire in the report and in missing-wanted.txt.
  ASSERT_TRUE(
      WriteCodeListFile(temp.Path("wanted.txt"), {Gb2312Hanzi(0), 0x41, Gb2312Hanzi(kRemoved)}));
  const ProgramRun mine =
      RunReview("coverage " + Quoted(FixturePath("old.ttf")) + " --repertoire " +
                    Quoted(temp.Path("wanted.txt")) + " --out " + Quoted(temp.Path("out")),
                temp);
  ASSERT_EQ(mine.status, 0) << mine.output;
  EXPECT_NE(mine.output.find("wanted: 2 of 3 codes mapped, 1 missing: 0041\n"), std::string::npos)
      << mine.output;
  EXPECT_EQ(ReadByAJob(temp.Path("out/missing-wanted.txt")), CodeList{0x41});

  const ProgramRun all = RunReview("coverage " + Quoted(FixturePath("versions.ttc")) +
                                       " --index 1 --out " + Quoted(temp.Path("out")),
                                   temp);
  ASSERT_EQ(all.status, 0) << all.output;
  for (const auto& [name, size] : {std::pair{"gb2312", 6763}, {"7016", 7016}, {"7075", 7075}}) {
    const CodeList missing = ReadByAJob(temp.Path("out/missing-" + std::string(name) + ".txt"));
    const Repertoire& repertoire = *BuiltInRepertoire(name);
    // Font 1 of the collection must cover what new.ttf does, so the expected count is worked out
    // from that font rather than written down.
    EXPECT_EQ(
        missing.size(),
        CoverageOf(OpenVersion(FixturePath("new.ttf")).codes(), repertoire.codes).missing.size())
        << name;
    EXPECT_NE(all.output.find(std::string(name) + ": "), std::string::npos) << all.output;
    EXPECT_LT(missing.size(), static_cast<size_t>(size)) << name;
  }
}

TEST(ReviewProgram, ExitStatusesNameTheCause) {
  TempDir temp;
  const std::string old = Quoted(FixturePath("old.ttf"));
  // Status 2 is for a command line that cannot be carried out as written, 1 for a file that cannot
  // be read or written, 0 for help. The --out path ends in .., which names a folder and so cannot
  // be opened as a file to write. Each message is looked for anywhere in the output and may go on
  // after the text given.
  const struct {
    std::string arguments;
    int status;
    std::string message;
  } cases[] = {
      {"--help", 0, "usage: kxop COMMAND [OPTIONS]\n"},
      {"changes " + old, 2, "kxop: changes needs OLD and NEW\nusage:"},
      {"changes " + old + " " + old + " --codes 4E00-", 2,
       "kxop: --codes: bad codes \"4E00-\": the range 4E00- lacks a code, and no code list file "
       "has that name"},
      {"changes " + Quoted(temp.Path("gone.ttf")) + " " + old, 1, "kxop: OLD: cannot open font "},
      {"changes " + old + " " + Quoted(temp.Path("gone.vec")), 1, "kxop: NEW: no such file: "},
      {"changes " + old + " " + old + " --out " + Quoted(temp.Path("gone/..")), 1,
       "kxop: cannot write "},
      {"coverage " + old + " --repertoire big5", 2,
       "kxop: --repertoire big5 is neither gb2312, 7016, 7075"},
      {"coverage " + Quoted(temp.Path("gone.ttf")), 1, "kxop: cannot open font "},
  };
  for (const auto& c : cases) {
    const ProgramRun run = RunReview(c.arguments, temp);
    EXPECT_EQ(run.status, c.status) << c.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << "\n" << run.output;
  }
}

}  // namespace

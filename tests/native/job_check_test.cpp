/*
 * Runs CheckJobDescription on job XML against an input folder held in memory and compares its
 * errors and warnings with the expected ones. Folder supplies the two lookups the check is given,
 * and a table of Case rows feeds one parameterized test. Separate tests cover the limits on the
 * text, the order of the planned font builds, the note on a code list's encoding and the file
 * blamed for a failed result.
 */
#include "job_check.h"

#include <gtest/gtest.h>

#include <map>

#include "output_print_results.h"

namespace {

// An input directory holding a.vec, b.vec, ref.ttf, codes.txt (two codes)
// and empty.txt (none).
InputFolder Folder() {
  // Static, so that the lambdas can use it without a capture after Folder has returned.
  static const std::map<std::string, std::string> files = {{"a.vec", "VEC "},
                                                           {"b.vec", "VEC "},
                                                           {"ref.ttf", ""},
                                                           {"codes.txt", "4E00\n4E01\n"},
                                                           {"empty.txt", "\n"}};
  return {[](const std::string& name) { return files.count(name) != 0; },
          [](const std::string& name) -> std::optional<std::string> {
            const auto file = files.find(name);
            // ref.ttf reads as empty text, which differs from nullopt, the answer for a file that
            // is not there.
            if (file == files.end()) return std::nullopt;
            return file->second;
          }};
}

// Ends each entry with a line break, so a failure shows the lists as lines; an empty list gives an
// empty text.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

struct Case {
  const char* what;
  std::string xml;
  std::vector<std::string> errors;    // the check's errors, in order
  std::vector<std::string> warnings;  // the check's warnings, in order
};

// Test names and failures show what a case is about.
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class JobCheckCases : public testing::TestWithParam<Case> {};

TEST_P(JobCheckCases, NameTheCauseAndTheKeyOrFile) {
  const Case& c = GetParam();
  // The lists must match in full and in order, so an extra message fails the row just as a lost
  // one does.
  const JobCheck check = CheckJobDescription(c.xml, Folder());
  EXPECT_EQ(Joined(check.errors), Joined(c.errors));
  EXPECT_EQ(Joined(check.warnings), Joined(c.warnings));
}

// A glyph file list that passes, so a row using it shows messages about its other keys only.
const std::string kFiles = "<printFiles><f>a.vec</f></printFiles>";

// Messages follow the check's order, not the text's: printFiles entries come before refFile, and
// values that do not convert before unknown keys. Column 33 is the ">" after the wrong closing
// name, and column 19 is one past the 18 characters of the cut text. Key names are case sensitive,
// so fontsize1 is unknown. A bad codesFile only warns, as the job falls back to each glyph file's
// codes; those rows leave out sampleType, so kind 0 is the default.
INSTANTIATE_TEST_SUITE_P(
    Descriptions, JobCheckCases,
    testing::Values(
        Case{"a good job", "<root><sampleType>1</sampleType>" + kFiles + "</root>", {}, {}},
        Case{"broken XML, by line and column",
             "<root>\n<sampleType>1</sampleType>\n<printFiles><f>a.vec</printFiles></root>",
             {"not well-formed XML at line 3, column 33: invalid closing tag name"},
             {}},
        Case{"cut short",
             "<root><printFiles>",
             {"not well-formed XML at line 1, column 19: "
              "unexpected end of data"},
             {}},
        Case{"another document element",
             "<job>" + kFiles + "</job>",
             {"the document element is <job>, not <root>"},
             {}},
        Case{"no printFiles",
             "<root><sampleType>3</sampleType></root>",
             {"no root.printFiles: the job names no glyph file to print"},
             {}},
        Case{"nothing to print",
             "<root><printFiles/></root>",
             {"root.printFiles is empty: nothing would be printed"},
             {}},
        Case{"files that are not there, or are no glyph files, or are paths",
             "<root><refFile>gone.ttf</refFile><printFiles><f>a.vec</f><f>x.vec</f>"
             "<f>ref.ttf</f><f>..\\a.vec</f></printFiles></root>",
             {"root.printFiles names x.vec, which is not in the input directory "
              "E:\\Ftp\\PrintFile\\",
              "root.printFiles names ref.ttf, which is no glyph or library file (.vec .vecx .bec "
              ".becx .vlb .blb)",
              "root.printFiles names '..\\a.vec', which is no plain file name of the input "
              "directory",
              "root.refFile names gone.ttf, which is not in the input directory "
              "E:\\Ftp\\PrintFile\\"},
             {}},
        Case{"the extra reference files of a contrast job",
             "<root><sampleType>2</sampleType><refExFiles><f>old.vec</f></refExFiles>" + kFiles +
                 "</root>",
             {"root.refExFiles names old.vec, which is not in the input directory "
              "E:\\Ftp\\PrintFile\\"},
             {}},
        Case{"a kind that does not exist",
             "<root><sampleType>7</sampleType>" + kFiles + "</root>",
             {"root.sampleType 7 names no kind (0 bold-and-thin, 1 list, 2 contrast, 3 text, 4 "
              "library, 5 multi-contrast)"},
             {}},
        Case{"settings that print nothing",
             "<root><copies>0</copies><startPage>3</startPage><endPage>2</endPage>" + kFiles +
                 "</root>",
             {"root.copies is 0: nothing would be printed",
              "root.startPage 3 is after root.endPage 2: nothing would be printed"},
             {}},
        Case{"more copies than a job prints",
             "<root><copies>100000</copies>" + kFiles + "</root>",
             {"root.copies is 100000: a job prints at most 99 copies and refuses more with 42"},
             {}},
        Case{
            "unknown keys and values that do not convert",
            "<root><fontsize1>240</fontsize1><fontSize1>24pt</fontSize1><merge>yes</merge>"
            "<boxData><centreX>1</centreX></boxData>" +
                kFiles + "</root>",
            {},
            {"root.fontSize1: '24pt' does not convert; the job keeps the default",
             "root.merge: 'yes' does not convert; the job keeps the default",
             "unknown key root.fontsize1 (ignored)", "unknown key root.boxData.centreX (ignored)"}},
        Case{"keys of other kinds",
             "<root><sampleType>1</sampleType><codesFile>codes.txt</codesFile>"
             "<printCharCount>3</printCharCount>" +
                 kFiles + "</root>",
             {},
             {"root.codesFile is read for kind 0 (bold-and-thin) only; this job is of kind 1 "
              "(ignored)",
              "root.printCharCount is read for kind 5 (multi-contrast) only; this job is of kind 1 "
              "(ignored)"}},
        Case{"a code list file that is missing",
             "<root><codesFile>gone.txt</codesFile>" + kFiles + "</root>",
             {},
             {"root.codesFile names gone.txt, which is not in the input directory "
              "E:\\Ftp\\PrintFile\\: the job prints the codes of each glyph file"}},
        Case{"a code list file that gives no codes",
             "<root><codesFile>empty.txt</codesFile>" + kFiles + "</root>",
             {},
             {"root.codesFile empty.txt gives no codes: the job prints the codes of each glyph "
              "file"}},
        Case{"a comment in a list is an entry",
             "<root><printFiles><f>a.vec</f><!--c.vec--></printFiles></root>",
             {"root.printFiles names c.vec, which is not in the input directory "
              "E:\\Ftp\\PrintFile\\"},
             {"a comment or attribute in root.printFiles becomes an entry of the list: 'c.vec'"}}));

TEST(JobCheck, RefusesTextsBeyondTheJobsLimits) {
  // The "<" of the root tag counts too: 1 + 20001 = 20002. The text is not well-formed either, yet
  // only the limit is reported, so it is checked ahead of the syntax.
  const std::string many = "<root>" + std::string(20001, '<');
  EXPECT_EQ(Joined(CheckJobDescription(many, Folder()).errors),
            "the text has 20002 '<', more than the 20000 a job takes\n");
  // 70 elements nested below root exceed the 64 levels, while their tags stay far below the limit
  // of 20000, so the depth alone is at fault.
  std::string deep = "<root>";
  for (int i = 0; i < 70; ++i) deep += "<a>";
  for (int i = 0; i < 70; ++i) deep += "</a>";
  deep += kFiles + "</root>";
  EXPECT_EQ(Joined(CheckJobDescription(deep, Folder()).errors),
            "the description nests deeper than the 64 levels a job takes\n");
  // The spaces alone reach the limit of 1 << 20 = 1048576 bytes; the 7 characters of the root tag
  // make it 1048583.
  EXPECT_EQ(Joined(CheckJobDescription(std::string(1 << 20, ' ') + "<root/>", Folder()).errors),
            "the description has 1048583 bytes, more than the 1048576 a job takes\n");
}

TEST(JobCheck, PlansTheBuildsInTheJobsOrder) {
  // Sources come in the order refFile, refExFiles, printFiles. A file named twice is built twice,
  // so the second case has a.vec two times. With merge set, no source is listed.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"<root><sampleType>3</sampleType><refFile>ref.ttf</refFile>"
       "<printFiles><f>a.vec</f><f>b.vec</f></printFiles></root>",
       {"a.vec", "b.vec"}},  // a font reference is registered, not built
      {"<root><sampleType>2</sampleType><refFile>b.vec</refFile>"
       "<refExFiles><f>a.vec</f></refExFiles>" +
           kFiles + "</root>",
       {"b.vec", "a.vec", "a.vec"}},
      {"<root><sampleType>3</sampleType><merge>1</merge>"
       "<printFiles><f>a.vec</f><f>b.vec</f></printFiles></root>",
       {}},  // the merged file is built after its parts
  };
  for (const auto& [xml, sources] : cases) {
    const JobCheck check = CheckJobDescription(xml, Folder());
    // Does not end the test, so the plan is compared even when an unexpected error is shown.
    EXPECT_TRUE(check.errors.empty()) << Joined(check.errors);
    EXPECT_EQ(check.plan.fontSources, sources) << xml;
  }
}

TEST(JobCheck, NotesUtf8CodeListsThatAJobReadsAsAnsi) {
  // Without a signature these bytes are valid UTF-8 beyond ASCII, which an ANSI reader would take
  // for other characters.
  EXPECT_NE(CodeListEncodingNote("\xE5\x95\x8A\n"), std::nullopt);              // 啊, unsigned
  EXPECT_EQ(CodeListEncodingNote("\xEF\xBB\xBF\xE5\x95\x8A\n"), std::nullopt);  // signed
  // B0 cannot begin a UTF-8 character, so this text is not taken for UTF-8.
  EXPECT_EQ(CodeListEncodingNote("\xB0\xA1\n"), std::nullopt);                  // 啊 in GBK
  // Plain ASCII reads the same in both encodings, so there is nothing to note.
  EXPECT_EQ(CodeListEncodingNote("4E00\n"), std::nullopt);
}

TEST(JobCheck, TheFileConcernedIsTheOneWhoseFontFailed) {
  JobPlan plan;
  plan.fontSources = {"a.vec", "b.vec"};
  // The last argument is an index into fontSources, so 1 gives the second file. 2 is past the end
  // of the two entries, and with kStartDocFailed even a valid index names no file, so both give
  // nullopt.
  EXPECT_EQ(FileConcerned(kPrintFileNotUploaded, plan, 1), "b.vec");
  EXPECT_EQ(FileConcerned(kFileDataError, plan, 0), "a.vec");
  EXPECT_EQ(FileConcerned(kFileDataError, plan, 2), std::nullopt);   // not a build
  EXPECT_EQ(FileConcerned(kStartDocFailed, plan, 1), std::nullopt);  // the printer
}

}  // namespace

/*
 * Feeds XML texts to ReadJobDescription and checks both the returned code and what ended up in the
 * JobDescription. Texts that must be accepted mostly go through the Read helper, which returns the
 * filled job; texts that may be refused call the reader directly so that the code can be compared.
 * Accepted texts give 0, a null text gives 3, and unreadable or excessive ones give 42 with the
 * job left as it was. The later tests probe the limits on bytes, nesting depth, number of "<"
 * signs and copies, mostly with one text on each side of the limit.
 */
#include "job/job_description.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "deep_descriptions.h"
#include "platform/native/recorded_diagnostics.h"

namespace {

using Names = std::vector<std::string>;

// Uses EXPECT rather than ASSERT because a fatal assertion can stand only in a function returning
// void. After a refused text the caller therefore goes on with a default job, and the message
// shows the XML that was refused.
JobDescription Read(const std::string& xml) {
  JobDescription job;
  EXPECT_EQ(ReadJobDescription(job, xml.c_str()), 0) << xml;
  return job;
}

TEST(JobDescription, RootWithEmptyPrintFilesIsAKindZeroJobWithDefaults) {
  const JobDescription job = Read("<root><printFiles/></root>");
  EXPECT_EQ(job.params.sampleType, 0);
  EXPECT_EQ(job.params.copies, 1);
  EXPECT_TRUE(job.printFiles.empty());
  EXPECT_EQ(job.codesFile, "");
  EXPECT_EQ(job.refFile, "");
}

TEST(JobDescription, ListEntriesComeFromAnyChildNameInOrderWithCommentsAndBlanks) {
  const JobDescription job = Read(
      "<root><refFile> r.vec</refFile><compFile>c.bec</compFile><printFiles>\n"
      "  <file>a.vec</file><name> b.vec </name><!--x--><file>c&#x4E00;.vec</file>\n"
      "</printFiles></root>");
  // Blanks inside an element stay part of the name, while the line breaks and indentation between
  // elements add no entry. The comment's text does count as one, "x". The character reference
  // &#x4E00; arrives as the UTF-8 bytes E4 B8 80.
  EXPECT_EQ(job.printFiles, (Names{"a.vec", " b.vec ", "x", "c\xE4\xB8\x80.vec"}));
  EXPECT_EQ(job.refFile, " r.vec");
  EXPECT_EQ(job.compFile, "c.bec");
}

TEST(JobDescription, KeysAreReadOnlyForTheirKinds) {
  // Every case gets the same keys, so an empty or zero expectation means that the key was present
  // and ignored for that kind, not that it was absent.
  const std::string tail =
      "<codesFile>k.txt</codesFile><refExFiles><f>x.vec</f></refExFiles>"
      "<printCharCount>12</printCharCount><refFontName>R</refFontName>"
      "<printFontNames><n>N1</n><n>N2</n></printFontNames><printFiles/></root>";
  struct Case {
    int kind;
    std::string codesFile;
    Names refExFiles;
    int printCharCount;
    // The one refFontName element has two destinations: job.refFontName is filled only for kind 5
    // among these kinds, while params.refFontName gets "R" in each case.
    std::string jobRefFontName;
    Names printFontNames;
  };
  const Case cases[] = {
      {0, "k.txt", {}, 0, "", {}},
      {1, "", {}, 0, "", {}},
      {2, "", {"x.vec"}, 0, "", {}},
      {5, "", {}, 12, "R", {"N1", "N2"}},
  };
  for (const Case& c : cases) {
    const JobDescription job =
        Read("<root><sampleType>" + std::to_string(c.kind) + "</sampleType>" + tail);
    EXPECT_EQ(job.codesFile, c.codesFile) << c.kind;
    EXPECT_EQ(job.refExFiles, c.refExFiles) << c.kind;
    EXPECT_EQ(job.printCharCount, c.printCharCount) << c.kind;
    EXPECT_EQ(job.refFontName, c.jobRefFontName) << c.kind;
    EXPECT_EQ(job.printFontNames, c.printFontNames) << c.kind;
    EXPECT_EQ(job.params.refFontName, "R") << c.kind;
  }
}

TEST(JobDescription, PrintCharCountTakesTheLeadingInteger) {
  // Leading blanks and a sign are accepted, and reading stops at the first character that is no
  // digit, so "+7 8" gives 7. Without digits, or without the element, the count is 0. A number too
  // large for an int is clamped to 2147483647 instead of wrapping.
  const std::pair<std::string, int> cases[] = {
      {"<printCharCount>12abc</printCharCount>", 12},
      {"<printCharCount> -3</printCharCount>", -3},
      {"<printCharCount>+7 8</printCharCount>", 7},
      {"<printCharCount></printCharCount>", 0},
      {"<printCharCount>abc</printCharCount>", 0},
      {"", 0},
      {"<printCharCount>99999999999</printCharCount>", 2147483647},
  };
  for (const auto& [element, expected] : cases) {
    const JobDescription job =
        Read("<root><sampleType>5</sampleType>" + element + "<printFiles/></root>");
    EXPECT_EQ(job.printCharCount, expected) << element;
  }
}

TEST(JobDescription, UnreadableDescriptionsGive42AndLeaveTheJobAlone) {
  // The nested case is too deep because root adds a level of its own, and the last one too long
  // because its tags come on top of kMaxDescriptionBytes characters.
  const std::string cases[] = {
      "<root><printFiles><f>a.vec</f></printFiles>",  // not closed
      "not xml at all",
      "<root><sampleType>3</sampleType></root>",  // no printFiles
      "<other><printFiles/></other>",
      "<root>" + Nested(kMaxDescriptionDepth) + "<printFiles/></root>",
      "<root><printFiles><f>" + std::string(kMaxDescriptionBytes, 'x') + "</f></printFiles></root>",
  };
  for (const std::string& xml : cases) {
    JobDescription job;
    // A value set beforehand shows a partial write. In the case with sampleType 3 but no
    // printFiles, the kind must still be 0 afterwards, so nothing may reach the job until the
    // whole text is accepted.
    job.printFiles = {"kept"};
    EXPECT_EQ(ReadJobDescription(job, xml.c_str()), 42) << xml.substr(0, 80);
    EXPECT_EQ(job.printFiles, Names{"kept"});
    EXPECT_EQ(job.params.sampleType, 0);
  }
}

// More copies would hold the host for hours; the report names the key, since
// 42 alone does not.
TEST(JobDescription, CopiesAboveTheLimitGive42AndAReportNamingTheKey) {
  // 99 is the largest count accepted. Negative counts are not refused: -5 is stored as it stands.
  const struct {
    const char* copies;
    ResultCode expected;
  } cases[] = {{"99", 0}, {"100", 42}, {"100000", 42}, {"2000000000", 42}, {"-5", 0}};
  for (const auto& c : cases) {
    // The comparisons below look at the whole list of reports, so one left by an earlier case
    // would make them fail.
    ClearRecordedDiagnostics();
    JobDescription job;
    const std::string xml = std::string("<root><copies>") + c.copies +
                            "</copies><printFiles><f>a.vec</f></printFiles></root>";
    EXPECT_EQ(ReadJobDescription(job, xml.c_str()), c.expected) << c.copies;
    if (c.expected == 0) {
      EXPECT_EQ(job.params.copies, std::stoi(c.copies));
      EXPECT_TRUE(RecordedDiagnostics().empty()) << c.copies;
      continue;
    }
    EXPECT_TRUE(job.printFiles.empty()) << c.copies;
    EXPECT_EQ(job.params.copies, 1) << c.copies;
    // Exactly one report is expected. The count is ASCII digits, so copying it char by char into a
    // UTF-16 string keeps its text.
    EXPECT_EQ(
        RecordedDiagnostics(),
        std::vector<std::u16string>{u"ReadJobDescription returned 42: root.copies " +
                                    std::u16string(c.copies, c.copies + std::strlen(c.copies)) +
                                    u" is more than 99"});
  }
}

TEST(JobDescription, NullTextGives3) {
  JobDescription job;
  EXPECT_EQ(ReadJobDescription(job, nullptr), 3);
}

// Deep enough to overflow the stack if the reader ever saw it.
TEST(JobDescription, DeeplyNestedTextIsRejectedBeforeParsing) {
  JobDescription job;
  EXPECT_EQ(ReadJobDescription(job, Nested(100000).c_str()), 42);
  // Also behind a node the reader skips but a careless count would not.
  std::string hidden = "<root><printFiles/><![>";
  // About 300 KB of tags, which is below the 1 MiB limit on length, so the length is not what gets
  // this text refused.
  for (int i = 0; i < 100000; ++i) hidden += "<a>";
  EXPECT_EQ(ReadJobDescription(job, hidden.c_str()), 42);
}

// Each text hides deep nesting behind a construct that a pre-scan copying
// the reader's grammar could misjudge; the reader meets all of it.
TEST(JobDescription, CraftedDeepTextsGive42WithoutExhaustingTheStack) {
  const std::string deep = Nested(9000);  // 18 000 "<", within the bound
  std::vector<std::string> cases = {
      QuoteInNameDescription(10000),  // 70 KB, more "<" than the bound
      QuoteInNameDescription(9000),
      "<root><printFiles/><![>" + deep + "</root>",
      "<root><printFiles/><!-- <a> -- > -->" + deep + "</root>",
      "<root><printFiles/>" + Repeated("<a><!---->", 9000) + "</root>",
      "<root><printFiles/><![CDATA[<a>]]>" + deep + "</root>",
      "<root><printFiles/><?pi <a> ?>" + deep + "</root>",
      "<!DOCTYPE root [<!ENTITY e '>'> [<x>] ]><root><printFiles/>" + deep + "</root>",
      Repeated("<a>", kMaxDescriptionBytes / 3),  // 1 MiB
  };
  for (const std::string& xml : DeepestDescriptions()) cases.push_back(xml);
  for (const std::string& xml : cases) {
    JobDescription job;
    EXPECT_EQ(ReadJobDescription(job, xml.c_str()), 42) << xml.substr(0, 80);
    EXPECT_TRUE(job.printFiles.empty());
  }
}

// Levels below the document: root is the first; a comment is a level below
// its element, an attribute two (<xmlattr>, then its name).
TEST(JobDescription, SixtyFourLevelsAreReadAndSixtyFiveRefused) {
  // Counting root as 1: Nested(63) reaches 1 + 63 = 64 and is read, Nested(64) reaches 65. With a
  // comment inside, 1 + 62 + 1 = 64. With the attribute, 1 + 60 + 1 for b + 2 = 64. In the last
  // case the second printFiles is itself a level, so 1 + 1 + 62 = 64.
  const std::pair<std::string, int> cases[] = {
      {Nested(63), 0},
      {Nested(64), 42},
      {Nested(62, "<!--c-->"), 0},
      {Nested(63, "<!--c-->"), 42},
      {Nested(60, "<b x='1'/>"), 0},
      {Nested(61, "<b x='1'/>"), 42},
      {"<printFiles>" + Nested(62) + "</printFiles>", 0},
  };
  for (const auto& [inner, expected] : cases) {
    const std::string xml = "<root><printFiles/>" + inner + "</root>";
    JobDescription job;
    EXPECT_EQ(ReadJobDescription(job, xml.c_str()), expected) << inner.substr(0, 80);
  }
}

// Wherever they stand, even in a comment: the count is what bounds the reader.
TEST(JobDescription, TextsWithMoreLessThanSignsThanTheBoundGive42) {
  // root, printFiles, the end of root and one empty element for each other "<".
  const auto padded = [](std::size_t signs) {
    return "<root><printFiles/>" + Repeated("<p/>", signs - 3) + "</root>";
  };
  JobDescription job;
  EXPECT_EQ(ReadJobDescription(job, padded(kMaxDescriptionTags).c_str()), 0);
  EXPECT_EQ(ReadJobDescription(job, padded(kMaxDescriptionTags + 1).c_str()), 42);
  // The comment's content alone reaches the bound, and the four signs of the tags and the comment
  // opening take the text past it, although its nesting is shallow.
  const std::string inComment =
      "<root><printFiles/><!--" + std::string(kMaxDescriptionTags, '<') + "--></root>";
  EXPECT_EQ(ReadJobDescription(job, inComment.c_str()), 42);
}

TEST(JobDescription, ParametersAreReadForEveryKind) {
  const JobDescription job = Read(
      "<root><sampleType>3</sampleType><copies>2</copies><merge>true</merge>"
      "<fontName>F</fontName><printFiles/></root>");
  EXPECT_EQ(job.params.sampleType, 3);
  EXPECT_EQ(job.params.copies, 2);
  EXPECT_TRUE(job.params.merge);
  EXPECT_EQ(job.params.fontName, "F");
}

}  // namespace

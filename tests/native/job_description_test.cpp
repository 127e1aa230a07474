#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job/job_description.h"
#include "job/xml_nesting.h"

namespace {

using Names = std::vector<std::string>;

JobDescription Read(const std::string& xml) {
  JobDescription job;
  EXPECT_EQ(ReadJobDescription(job, xml.c_str()), 0) << xml;
  return job;
}

std::string Nested(std::size_t depth, const std::string& inner = "") {
  std::string xml;
  for (std::size_t i = 0; i < depth; ++i) xml += "<a>";
  xml += inner;
  for (std::size_t i = 0; i < depth; ++i) xml += "</a>";
  return xml;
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
  EXPECT_EQ(job.printFiles, (Names{"a.vec", " b.vec ", "x", "c\xE4\xB8\x80.vec"}));
  EXPECT_EQ(job.refFile, " r.vec");
  EXPECT_EQ(job.compFile, "c.bec");
}

TEST(JobDescription, KeysAreReadOnlyForTheirKinds) {
  const std::string tail =
      "<codesFile>k.txt</codesFile><refExFiles><f>x.vec</f></refExFiles>"
      "<printCharCount>12</printCharCount><refFontName>R</refFontName>"
      "<printFontNames><n>N1</n><n>N2</n></printFontNames><printFiles/></root>";
  struct Case {
    int kind;
    std::string codesFile;
    Names refExFiles;
    int printCharCount;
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
  const std::string cases[] = {
      "<root><printFiles><f>a.vec</f></printFiles>",         // not closed
      "not xml at all",
      "<root><sampleType>3</sampleType></root>",             // no printFiles
      "<other><printFiles/></other>",
      "<root>" + Nested(kMaxDescriptionDepth) + "<printFiles/></root>",
      "<root><printFiles><f>" + std::string(kMaxDescriptionBytes, 'x') + "</f></printFiles></root>",
  };
  for (const std::string& xml : cases) {
    JobDescription job;
    job.printFiles = {"kept"};
    EXPECT_EQ(ReadJobDescription(job, xml.c_str()), 42) << xml.substr(0, 80);
    EXPECT_EQ(job.printFiles, Names{"kept"});
    EXPECT_EQ(job.params.sampleType, 0);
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
  for (int i = 0; i < 100000; ++i) hidden += "<a>";
  EXPECT_EQ(ReadJobDescription(job, hidden.c_str()), 42);
}

TEST(XmlNesting, CountsElementsAsTheReaderMeetsThem) {
  const std::pair<std::string, bool> cases[] = {
      {"<r><a><b/></a></r>", false},
      {"<r><a><b></b></a></r>", true},
      {"<r><a><b x='>'/></a></r>", false},
      {"<r><a><!-- <b><c> --></a></r>", false},
      {"<r><a><![CDATA[<b><c>]]></a></r>", false},
      {"<?xml version='1.0'?><!DOCTYPE r [<!ELEMENT r ANY>]><r><a/></r>", false},
      {"<r></r><r></r><r><a></a></r>", false},
      // A "/>" inside an attribute value does not close the element.
      {"<r><a><b x='/>'></b></a></r>", true},
      // Quotes mean nothing in a declaration: the reader ends it at the first ">".
      {"<!DOCTYPE r \">\"><r><a><b></b></a></r>", true},
      // Unclosed elements count as deep as closed ones.
      {"<r><a><b>", true},
      // Only a real document type is read up to brackets; any other "<!"
      // node ends at its first ">", so what follows is counted.
      {"<r><![><a><b></b></a></r>", true},
      {"<r><!-[><a><b></b></a></r>", true},
      {"<r><!doctype [><a><b></b></a></r>", true},
      {"<!DOCTYPE r [<!ENTITY e '>'>]><r><a/></r>", false},
  };
  for (const auto& [xml, tooDeep] : cases) EXPECT_EQ(NestsDeeperThan(xml, 2), tooDeep) << xml;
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

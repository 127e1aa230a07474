/*
 * Checks the description text that ProofJobDescription builds from a ProofJob by feeding it to its
 * two readers. CheckJobDescription must accept it without errors or warnings, and the parameter
 * reader must get the same settings back from the parsed XML. A last test covers how FreeName
 * avoids names already in use. No real folder is needed, since the file lookups are lambdas over a
 * set of names.
 */
#include "proof_job.h"

#include <gtest/gtest.h>

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <set>
#include <sstream>

#include "job_check.h"
#include "params/sample_params_reader.h"

namespace {

TEST(ProofJob, DescribesAJobThatTheCheckPassesWithItsSettings) {
  ProofJob job;
  job.kind = 0;
  // The ampersand has to be escaped in the XML; comparing fontSources with this list later shows
  // that it comes back unchanged.
  job.printFiles = {"a&b.vec", "c.vecx"};
  job.refFile = "r.ttf";
  job.codesFile = "codes.txt";
  job.copies = 2;
  job.firstPage = 2;
  job.lastPage = 3;
  job.landscape = true;
  job.size = 300;
  const std::string text = ProofJobDescription(job);

  const std::set<std::string> there = {"a&b.vec", "c.vecx", "r.ttf", "codes.txt"};
  // The first function tells whether a file exists, the second gives its text. The first captures
  // the set by reference, so the set must outlive the folder.
  const InputFolder folder{[&](const std::string& name) { return there.count(name) != 0; },
                           [](const std::string&) { return std::string("4E00\n"); }};
  const JobCheck check = CheckJobDescription(text, folder);
  EXPECT_TRUE(check.errors.empty() && check.warnings.empty()) << text;
  EXPECT_EQ(check.plan.fontSources, job.printFiles);

  boost::property_tree::ptree tree;
  std::istringstream stream(text);
  boost::property_tree::read_xml(stream, tree);
  SampleParams params;
  SampleParamsFromTree(params, tree);
  EXPECT_EQ(params.sampleType, 0);
  // The single job size sets more than one font size, so the first and the third are both checked.
  EXPECT_EQ(params.fontSize1, 300);
  EXPECT_EQ(params.fontSize3, 300);
  EXPECT_EQ(params.copies, 2);
  EXPECT_EQ(params.startPage, 2);
  EXPECT_EQ(params.endPage, 3);
  EXPECT_TRUE(params.landscapeMode);
  EXPECT_EQ(tree.get<std::string>("root.refFile"), "r.ttf");
  EXPECT_EQ(tree.get<std::string>("root.codesFile"), "codes.txt");
  // Two print files alone don't cause merging; the next test shows that newLine does.
  EXPECT_FALSE(params.merge);
}

TEST(ProofJob, NewLineMergesTheFilesEachStartingALine) {
  ProofJob job;
  job.kind = 3;
  job.printFiles = {"context 1.vecx", "context 2.vecx"};
  // The job sets no merge option of its own: this flag alone must turn on merging, both in the
  // check's plan and in the parameters.
  job.newLine = true;
  const std::string text = ProofJobDescription(job);

  const std::set<std::string> there(job.printFiles.begin(), job.printFiles.end());
  const InputFolder folder{[&](const std::string& name) { return there.count(name) != 0; },
                           [](const std::string&) { return std::string(); }};
  const JobCheck check = CheckJobDescription(text, folder);
  EXPECT_TRUE(check.errors.empty() && check.warnings.empty()) << text;
  EXPECT_TRUE(check.plan.merges);
  boost::property_tree::ptree tree;
  std::istringstream stream(text);
  boost::property_tree::read_xml(stream, tree);
  SampleParams params;
  SampleParamsFromTree(params, tree);
  EXPECT_TRUE(params.merge);
  EXPECT_TRUE(params.newLine);
}

TEST(ProofJob, FreeNamesNumberTheStemAndKeepTheExtension) {
  const std::set<std::string> taken = {"a.vec", "a-2.vec", "noext"};
  const auto isTaken = [&](const std::string& name) { return taken.count(name) != 0; };
  EXPECT_EQ(FreeName("b.vec", isTaken), "b.vec");
  // Numbering starts at 2 and goes on until a name is free: "a.vec" and "a-2.vec" are taken, so
  // "a-3.vec" results. Without an extension the number goes at the end.
  EXPECT_EQ(FreeName("a.vec", isTaken), "a-3.vec");
  EXPECT_EQ(FreeName("noext", isTaken), "noext-2");
}

}  // namespace

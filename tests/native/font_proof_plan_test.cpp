/*
 * Drives PlanFontProof with a FakeHost in place of the font programs and the disk, and checks the
 * print jobs it plans. A test fills the host's fonts and files, builds a command with Proof and
 * runs it through Plan. During the run the host answers queries about a font and records in made
 * the codes asked of each glyph file; the tests then look these up by the file names in the
 * planned jobs. Lines for the user collect in said, and a ProofStop becomes a status.
 */
#include "font_proof_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>

#include "vocabulary/sheet_kinds.h"

namespace {

using Codes = std::vector<std::uint32_t>;

// The tables fill the members by position, so their order matters; those left out keep the
// defaults of an outline font that is not variable.
struct FakeFont {
  std::string family = "Fam";
  std::string style = "Regular";
  Codes codes;
  std::string outlines = "yes";
  std::string variable = "no";
};

std::string Hex(const Codes& codes) {
  std::ostringstream text;
  for (const std::uint32_t code : codes) text << std::hex << std::uppercase << code << "\n";
  return text.str();
}

// The inverse of Hex. Words are read as hexadecimal, so 0004 and 4 are the same code, and a word
// that is no number makes std::stoul throw.
Codes Parsed(const std::string& text) {
  std::istringstream words(text);
  Codes codes;
  for (std::string word; words >> word;) codes.push_back(std::stoul(word, nullptr, 16));
  return codes;
}

// The maker and the review as the fonts and files of a table row say; what
// the proof says and the glyph files it makes are kept.
class FakeHost : public ProofHost {
 public:
  std::map<std::string, FakeFont> fonts;
  std::map<std::string, std::string> files;
  std::map<std::string, Codes> made;  // glyph file: its codes
  std::vector<std::string> said;

  // Answers by tool and first argument. For the maker the font is the word after "--", so the plan
  // must pass that mark. A font the test did not fill in makes at() throw, which Plan does not
  // catch.
  ProgramRun Run(ProofTool tool, const std::vector<std::string>& arguments) override {
    const auto dashes = std::find(arguments.begin(), arguments.end(), "--");
    const auto codesFile = std::find(arguments.begin(), arguments.end(), "--codes-file");
    if (tool == ProofTool::Review) {  // coverage FONT ... --out DIR
      const Codes& mapped = fonts.at(arguments[1]).codes;
      files[arguments[5] + "/mapped-gb2312.txt"] = Hex(mapped);
      // The missing codes are fixed, so the sheet's total is the font's mapped codes plus three.
      files[arguments[5] + "/missing-gb2312.txt"] = Hex({0x4E01, 0x4E02, 0x4E03});
      return {};
    }
    const FakeFont& font = fonts.at(*(dashes + 1));
    if (arguments[0] == "--describe")
      return {0,
              "family: " + font.family + "\nstyle: " + font.style + "\noutlines: " + font.outlines +
                  "\nvariable: " + font.variable + "\ninstances: Thin, Bold\naxes: wght 100-900\n",
              ""};
    Codes asked = codesFile != arguments.end() ? Parsed(files.at(*(codesFile + 1))) : font.codes;
    // A listing keeps the order of the asked codes and drops those the font lacks: 4, 2, 9 asked
    // of a font with 1 to 4 gives 4, 2.
    if (arguments[0] == "--list") {
      Codes given;
      for (const std::uint32_t code : asked)
        if (std::count(font.codes.begin(), font.codes.end(), code) != 0) given.push_back(code);
      return {0, Hex(given), ""};
    }
    // A build records what was asked without dropping codes the font lacks, so a plan that asks
    // for too much shows in the comparison.
    made[arguments.back()] = asked;
    return {};
  }
  std::string NameOf(ProofTool) const override { return "tool"; }
  // folder.ttf is there but is no regular file; other names exist only if the test put them in
  // fonts or files.
  PathKind KindOf(const std::string& path) override {
    if (path == "folder.ttf") return PathKind::Other;
    return fonts.count(path) != 0 || files.count(path) != 0 ? PathKind::Regular : PathKind::Missing;
  }
  bool ReadFile(const std::string& path, std::string& bytes) override {
    if (files.count(path) == 0) return false;
    bytes = files[path];
    return true;
  }
  bool WriteFile(const std::string& path, const std::string& bytes) override {
    files[path] = bytes;
    return true;
  }
  void MakeFolder(const std::string&) override {}
  char Separator() const override { return '/'; }
  void Say(const std::string& line) override { said.push_back(line); }
  void Relay(const std::string& line) override { said.push_back(line); }
  std::string HelpHint() const override { return "try fake --help"; }
  // A code page of ASCII and the common hanzi only.
  bool Holds(const std::string& character) override {
    // Lead bytes E4 to E9 begin the three-byte UTF-8 forms of U+4000 to U+9FFF; é has two bytes
    // and is not held.
    return character.size() == 1 ||
           (character.size() == 3 && character[0] >= '\xE4' && character[0] <= '\xE9');
  }
};

struct Planned {
  std::vector<KxopCommand> jobs;
  int status = 0;
};

// A stop leaves the jobs empty and gives its status; another exception passes through and fails
// the test.
Planned Plan(FakeHost& host, const KxopCommand& command, std::size_t perJob) {
  Planned planned;
  try {
    planned.jobs = PlanFontProof(command, "tmp/", perJob, host);
  } catch (const ProofStop& stop) {
    planned.status = stop.status;
  }
  return planned;
}

KxopCommand Proof(const std::vector<std::string>& files, const std::string& ref = {}) {
  KxopCommand command;
  command.verb = Verb::Proof;
  command.files = files;
  command.refFile = ref;
  return command;
}

TEST(FontProofPlan, SplitsTheCodesInTheOrderOfTheFirstFontThatGivesThem) {
  struct Row {
    const char* what;
    std::vector<Codes> fonts;  // a.ttf, b.ttf, ...
    Codes reference;           // empty: none
    std::size_t perJob;
    // Each job: its glyph files' codes, file by file, then its reference's.
    std::vector<std::vector<Codes>> jobs;
  };
  // Parts are cut from the fonts' codes joined in order, each code once: {3, 1} and {2, 1, 4} give
  // 3, 1, 2, 4, so with two a job the parts are 3, 1 and 2, 4. A font with no code in a part gets
  // no file there, so job 2 has none of a.ttf. The reference gives only 1 of these codes and job 2
  // repeats it; 9 is in neither font and is not asked for.
  const Row rows[] = {
      {"one font in three jobs", {{1, 2, 3, 4, 5}}, {}, 2, {{{1, 2}}, {{3, 4}}, {{5}}}},
      {"one job when the codes fit", {{1, 2, 3}}, {}, 3, {{{1, 2, 3}}}},
      {"the first font's order first, shared codes once",
       {{3, 1}, {2, 1, 4}},
       {},
       2,
       {{{3, 1}, {1}}, {{2, 4}}}},
      {"a reference lacking a part's codes gets its first one",
       {{3, 1}, {2, 1, 4}},
       {9, 1},
       2,
       {{{3, 1}, {1}, {1}}, {{2, 4}, {1}}}},
  };
  for (const Row& row : rows) {
    FakeHost host;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < row.fonts.size(); ++i) {
      names.push_back(std::string(1, static_cast<char>('a' + i)) + ".ttf");
      host.fonts[names.back()].codes = row.fonts[i];
      host.fonts[names.back()].family = names.back().substr(0, 1);
    }
    if (!row.reference.empty()) host.fonts["r.otf"] = {"Ref", "Bold", row.reference};
    names.push_back("glyphs.vecx");
    const Planned planned =
        Plan(host, Proof(names, row.reference.empty() ? "" : "r.otf"), row.perJob);
    ASSERT_EQ(planned.status, 0) << row.what;
    ASSERT_EQ(planned.jobs.size(), row.jobs.size()) << row.what;
    for (std::size_t j = 0; j < row.jobs.size(); ++j) {
      const KxopCommand& job = planned.jobs[j];
      EXPECT_EQ(job.files.back(), "glyphs.vecx") << row.what;
      std::vector<Codes> codes;
      for (std::size_t f = 0; f + 1 < job.files.size(); ++f)
        codes.push_back(host.made[job.files[f]]);
      if (!row.reference.empty()) codes.push_back(host.made[job.refFile]);
      EXPECT_EQ(codes, row.jobs[j]) << row.what << ", job " << j + 1;
      // A lone job has no part text, so the check below then sees just the extension, whose length
      // is the 5 there.
      const std::string part = row.jobs.size() > 1 ? " part " + std::to_string(j + 1) + " of " +
                                                         std::to_string(row.jobs.size())
                                                   : "";
      const std::string folder = "tmp/job" + std::to_string(j + 1) + "/";
      EXPECT_EQ(job.files[0].substr(0, folder.size()), folder) << row.what;
      EXPECT_EQ(job.files[0].substr(job.files[0].size() - part.size() - 5), part + ".vecx")
          << row.what;
    }
    const bool split = row.jobs.size() > 1;
    // The note comes once for the whole plan, not once a job.
    EXPECT_EQ(std::count_if(host.said.begin(), host.said.end(),
                            [](const std::string& line) {
                              return line.find("more than one built font holds") !=
                                     std::string::npos;
                            }),
              split ? 1 : 0)
        << row.what;
  }
}

TEST(FontProofPlan, AListedCodeFileAsksForItsCodesOnly) {
  FakeHost host;
  host.fonts["a.ttf"].codes = {1, 2, 3, 4};
  host.files["codes.txt"] = "0004\n0002\n0009\n";
  KxopCommand command = Proof({"a.ttf"});
  command.codesFile = "codes.txt";
  const Planned planned = Plan(host, command, 100);
  ASSERT_EQ(planned.jobs.size(), 1u);
  // The list's order wins over the font's, and 9, which the font lacks, falls out.
  EXPECT_EQ(host.made[planned.jobs[0].files[0]], (Codes{4, 2}));
  // The glyph files already hold the chosen codes, so the job no longer names the list.
  EXPECT_TRUE(planned.jobs[0].codesFile.empty());
}

TEST(FontProofPlan, ALibraryProofIsOneJobOfTheHanziCoverageFinds) {
  FakeHost host;
  host.fonts["a.ttf"].codes = {0x4E00, 0x4E04, 0x4E05};
  KxopCommand command = Proof({"a.ttf"});
  command.kind = *ParseSheetKind("library");
  // One code a job would split another kind of sheet into three jobs; this kind stays whole.
  const Planned planned = Plan(host, command, 1);
  ASSERT_EQ(planned.jobs.size(), 1u);
  EXPECT_EQ(host.made[planned.jobs[0].files[0]], (Codes{0x4E00, 0x4E04, 0x4E05}));
  EXPECT_EQ(host.said.front(),
            "warning: a.ttf maps 3 of the 6 hanzi of the library sheet (GB 2312); the other "
            "cells print empty");
}

TEST(FontProofPlan, StopsWithTheFontsFaultSaid) {
  struct Row {
    const char* what;
    FakeFont font;
    std::string file;
    int status;
    std::vector<std::string> said;
  };
  FakeFont bitmaps;
  bitmaps.outlines = "none";
  // A path that cannot be used ends with 2 and a help hint, a font without outlines with 1 and no
  // hint. What is said is compared whole, so no further line may appear.
  const Row rows[] = {
      {"missing", {}, "gone.ttf", 2, {"cannot find gone.ttf", "try fake --help"}},
      {"a folder", {}, "folder.ttf", 2, {"folder.ttf is no regular file", "try fake --help"}},
      {"bitmaps only", bitmaps, "a.ttf", 1, {"a.ttf has bitmaps only, no outlines to proof"}},
  };
  for (const Row& row : rows) {
    FakeHost host;
    host.fonts["a.ttf"] = row.font;
    const Planned planned = Plan(host, Proof({row.file}), 100);
    EXPECT_EQ(planned.status, row.status) << row.what;
    EXPECT_EQ(host.said, row.said) << row.what;
  }
}

TEST(FontProofPlan, SaysWhichInstanceOfAVariableFontPrints) {
  struct Row {
    std::vector<std::string> variation;
    const char* said;
    const char* file;
  };
  // The host describes the style as Regular whatever the instance, so Bold in the title can only
  // come from the command's variation.
  const Row rows[] = {
      {{},
       "v.ttf is a variable font: printing the default instance Regular (others: Thin, Bold; "
       "axes: wght 100-900)",
       "tmp/job1/Fam Regular.vecx"},
      {{"--instance", "Bold"},
       "v.ttf is a variable font: printing the instance Bold",
       "tmp/job1/Fam Bold.vecx"},
  };
  for (const Row& row : rows) {
    FakeHost host;
    host.fonts["v.ttf"] = {"Fam", "Regular", {1}, "yes", "yes"};
    KxopCommand command = Proof({"v.ttf"});
    command.variation = row.variation;
    const Planned planned = Plan(host, command, 100);
    ASSERT_EQ(planned.jobs.size(), 1u);
    EXPECT_EQ(host.said.front(), row.said);
    EXPECT_EQ(planned.jobs[0].files[0], row.file);
  }
}

TEST(FontProofPlan, TitlesHoldOnlyWhatWindowsNamesAndTheCodePageHold) {
  struct Row {
    std::string family;
    std::string style;
    std::string title;
  };
  // The forbidden ":*" becomes one space, while a character outside the code page is dropped
  // without one. Dots and spaces at the ends go. The cut is at 80: 79 letters plus " Bold" leave
  // 79 and a space, which is trimmed too. A title with nothing left becomes "font".
  const Row rows[] = {
      {"A/B:*C", "Bold", "A B C Bold"},
      {"\xE5\xAE\x8B Caf\xC3\xA9", "Italic", "\xE5\xAE\x8B Caf Italic"},  // é dropped
      {". Name", "\xC3\xA9.", "Name"},
      {std::string(90, 'x'), "Bold", std::string(80, 'x')},
      {std::string(79, 'x'), "Bold", std::string(79, 'x')},
      {"\xC3\xA9", "", "font"},
  };
  for (const Row& row : rows) {
    FakeHost host;
    host.fonts["a.ttf"] = {row.family, row.style, {1}};
    const Planned planned = Plan(host, Proof({"a.ttf"}), 100);
    ASSERT_EQ(planned.jobs.size(), 1u);
    EXPECT_EQ(planned.jobs[0].files[0], "tmp/job1/" + row.title + ".vecx") << row.family;
  }
}

TEST(FontProofPlan, NamesTheMemberOfACollection) {
  FakeHost host;
  host.fonts["c.ttc"] = {"Fam", "Bold", {1}};
  KxopCommand command = Proof({"c.ttc"});
  // The member's index ends the title, so two members with the same family and style get different
  // file names.
  command.index = "2";
  const Planned planned = Plan(host, command, 100);
  ASSERT_EQ(planned.jobs.size(), 1u);
  EXPECT_EQ(planned.jobs[0].files[0], "tmp/job1/Fam Bold #2.vecx");
}

}  // namespace

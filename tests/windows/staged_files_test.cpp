// The pending-removal list against real files, with the system calls made to
// fail the way a font still in use fails on Windows.
#include "job/staged_files.h"

#include <gtest/gtest.h>

#include <set>

#include "job/font_preparation.h"
#include "job_folders.h"

namespace {

using Paths = std::vector<std::u16string>;

// What the replaced calls saw, and the path they refuse.
std::u16string busyPath;
std::set<std::u16string> registered;
std::vector<std::string> calls;
SystemCalls real;

class StagedFiles : public JobFolders {
 protected:
  void SetUp() override {
    JobFolders::SetUp();
    real = System();
    calls.clear();
    registered.clear();
  }

  // A font built from a glyph file: its source, library and font staged.
  std::u16string BuildStagedFont() {
    PrintJob job;
    std::u16string font;
    const std::u16string library = ConvertFixture(job, "hanzi.vec", u"a.vec", 1528303943, font);
    EXPECT_EQ(BuildFontFile(job, library, font), 0);
    return font;
  }
};

TEST_F(StagedFiles, EachEntryIsUnregisteredThenDeleted) {
  const std::u16string font = BuildStagedFont();
  const Paths staged = PendingRemovals();
  ASSERT_EQ(staged.size(), 3u);
  System().removePrivateFont = [](const std::u16string& path) {
    calls.push_back("unregister " + std::string(path.begin(), path.end()));
    return real.removePrivateFont(path);
  };
  System().removeFile = [](const std::u16string& path) {
    calls.push_back("delete " + std::string(path.begin(), path.end()));
    return real.removeFile(path);
  };
  RemoveStagedFiles(JobEnd::Succeeded);
  std::vector<std::string> expected;
  for (const std::u16string& path : staged) {
    expected.push_back("unregister " + std::string(path.begin(), path.end()));
    expected.push_back("delete " + std::string(path.begin(), path.end()));
  }
  EXPECT_EQ(calls, expected);
  EXPECT_TRUE(PendingRemovals().empty());
  for (const std::u16string& path : staged) EXPECT_FALSE(Exists(path));
}

TEST_F(StagedFiles, FileThatCannotGoStaysListedUntilTheNextCleanUp) {
  // Deletion refused outright, or refused because the font stays registered.
  using Setup = void (*)();
  const Setup failures[] = {
      [] {
        System().removeFile = [](const std::u16string& path) {
          return path != busyPath && real.removeFile(path);
        };
      },
      [] {
        registered.insert(busyPath);
        System().removePrivateFont = [](const std::u16string& path) {
          return path != busyPath && real.removePrivateFont(path);
        };
        System().removeFile = [](const std::u16string& path) {
          return registered.count(path) == 0 && real.removeFile(path);
        };
      },
  };
  for (const Setup fail : failures) {
    busyPath = BuildStagedFont();
    fail();
    RemoveStagedFiles(JobEnd::Succeeded);
    EXPECT_EQ(PendingRemovals(), Paths{busyPath});
    EXPECT_TRUE(Exists(busyPath));

    System() = real;
    RemoveStagedFiles(JobEnd::Succeeded);
    EXPECT_TRUE(PendingRemovals().empty());
    EXPECT_FALSE(Exists(busyPath));
    registered.clear();
  }
}

TEST_F(StagedFiles, PathListedTwiceLeavesTheListEmpty) {
  const std::u16string path = Temporary(u"twice.vlb");
  PutFile(path, "x");
  StageForRemoval(path);
  StageForRemoval(path);
  RemoveStagedFiles(JobEnd::Succeeded);
  EXPECT_TRUE(PendingRemovals().empty());
  EXPECT_FALSE(Exists(path));
}

TEST_F(StagedFiles, InputsGoOnlyWhenTheJobSucceeds) {
  const std::u16string input = Input(u"a.vec");
  const std::u16string staged = Temporary(u"1.vlb");
  System().removePrivateFont = [](const std::u16string& path) {
    calls.push_back("unregister " + std::string(path.begin(), path.end()));
    return real.removePrivateFont(path);
  };
  for (const JobEnd end : {JobEnd::Failed, JobEnd::Succeeded}) {
    PutFile(input, "x");
    PutFile(staged, "x");
    StageInputForRemoval(input);
    StageForRemoval(staged);
    calls.clear();
    RemoveStagedFiles(end);
    // The input's font is unregistered either way; only its file stays.
    const std::vector<std::string> unregistered = {
        "unregister " + std::string(input.begin(), input.end()),
        "unregister " + std::string(staged.begin(), staged.end())};
    EXPECT_EQ(calls, unregistered);
    EXPECT_EQ(Exists(input), end == JobEnd::Failed);
    EXPECT_FALSE(Exists(staged));
    EXPECT_TRUE(PendingRemovals().empty());
  }
}

TEST_F(StagedFiles, InputLeftBehindBelongsToTheNextJobThatNamesIt) {
  // A job that succeeded could not delete its input yet; the file is sent
  // again and the job that names it fails: the file is the user's again.
  busyPath = Input(u"a.vec");
  PutFile(busyPath, "x");
  System().removeFile = [](const std::u16string& path) {
    return path != busyPath && real.removeFile(path);
  };
  StageInputForRemoval(busyPath);
  RemoveStagedFiles(JobEnd::Succeeded);
  EXPECT_EQ(PendingRemovals(), Paths{busyPath});

  System() = real;
  StageInputForRemoval(busyPath);
  RemoveStagedFiles(JobEnd::Failed);
  EXPECT_TRUE(Exists(busyPath));
  EXPECT_TRUE(PendingRemovals().empty());
}

}  // namespace

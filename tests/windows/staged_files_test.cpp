// The pending-removal list against real files, with the system calls made to
// fail the way a font still in use fails on Windows.
#include <gtest/gtest.h>

#include <set>

#include "job/font_preparation.h"
#include "job/staged_files.h"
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
    EXPECT_EQ(BuildFont(job, library, font), 0);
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

}  // namespace

// Merging the print files of a job with the real font-building libraries.
#include "job/merge_print_files.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "job/font_preparation.h"
#include "job/staged_files.h"
#include "job_folders.h"
#include "platform/code_page.h"

namespace {

// Sorts its own copy, so a folder listing can be compared with a fixed list whatever order the
// files were enumerated in.
std::vector<std::u16string> Sorted(std::vector<std::u16string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

class MergePrintFiles : public JobFolders {
 protected:
  PrintJob job;
};

// The job's newLine setting is left at its default, which collects line starts; the next test
// turns it off.
TEST_F(MergePrintFiles, MergesConvertibleFilesIntoOneCopiedToTheInputDirectory) {
  PutFixture("hanzi.vec", u"a_01.vec");
  PutFixture("hanzi.vec", u"a_02.vec");
  PutFixture("extension_b.vecx", u"a_03.vecx");
  job.printFiles = {"a_01.vec", "a_02.vec", "a_03.vecx"};
  job.params.merge = true;

  std::u16string merged;
  // The leading :: is needed: inside the fixture the plain name means the fixture class, not the
  // function.
  EXPECT_EQ(::MergePrintFiles(job, merged), 0);

  // The second and third names share "a_0" with the first, so they add only "2.vec" and "3.vecx",
  // each after a U+3001.
  EXPECT_EQ(merged, u"a_01\u30012.vec\u30013.vecx");
  // One entry per file, its first code; the repeated 0x4E2D shows that equal starts are not folded
  // together.
  EXPECT_EQ(job.lineStartCodes, (CodeList{0x4E2D, 0x4E2D, 0x20000}));
  ASSERT_EQ(job.printFiles.size(), 1u);
  const std::u16string copy = Input(NarrowToWide(job.printFiles[0]));
  CodeList codes;
  EXPECT_EQ(ReadCodeSet(copy, codes), 0);
  // Codes follow file order and duplicates stay: four from each hanzi.vec, then three from the
  // extension B file.
  EXPECT_EQ(codes, (CodeList{0x4E2D, 0x6587, 0x5B57, 0x4F53, 0x4E2D, 0x6587, 0x5B57, 0x4F53,
                             0x20000, 0x20001, 0x20002}));

  // The target and its copy are the job's own files: they go even when the
  // job fails (say, the build of the copy), while the inputs stay.
  RemoveStagedFiles(JobEnd::Failed);
  EXPECT_TRUE(FilesIn(Temporary(u"")).empty());
  EXPECT_FALSE(Exists(copy));
  EXPECT_EQ(FilesIn(Input(u"")).size(), 3u);
}

TEST_F(MergePrintFiles, WithoutNewLineNoLineStartsAreCollected) {
  PutFixture("hanzi.vec", u"p@only.vec");
  // A single file still goes through the merge: its name comes back unchanged, and printFiles
  // again names a file in the input folder.
  job.printFiles = {"p@only.vec"};
  job.params.newLine = false;
  std::u16string merged;
  EXPECT_EQ(::MergePrintFiles(job, merged), 0);
  EXPECT_EQ(merged, u"p@only.vec");
  EXPECT_TRUE(job.lineStartCodes.empty());
  ASSERT_EQ(job.printFiles.size(), 1u);
  EXPECT_TRUE(Exists(Input(NarrowToWide(job.printFiles[0]))));
}

TEST_F(MergePrintFiles, FileThatCannotJoinStopsTheMergeWithItsCode) {
  enum Content { kGlyphs, kNoGlyphs, kMissing };
  struct Case {
    std::vector<std::pair<std::string, Content>> files;
    bool newLine;
    bool withLibrary;
    ResultCode expected;
  };
  const Case cases[] = {
      {{{"a.vec", kGlyphs}, {"b.vec", kMissing}}, false, true, 53},
      {{{"a.vec", kNoGlyphs}, {"b.vec", kGlyphs}}, false, true, 62},  // no target to merge into
      {{{"a.vec", kGlyphs}, {"b.vlb", kNoGlyphs}}, true, true, 27},   // KXGD_BAD_FORMAT
      {{{"a.vlb", kGlyphs}, {"b.vlb", kGlyphs}}, false, false, 61},   // MergeVLBFile missing
  };
  for (const Case& c : cases) {
    // A default-constructed FontBuilder has no library functions, which is how the last row
    // reaches 61.
    PrintJob rowJob{c.withLibrary ? LoadFontBuilder() : FontBuilder()};
    rowJob.params.newLine = c.newLine;
    std::vector<std::u16string> inputs;
    for (const auto& [file, content] : c.files) {
      rowJob.printFiles.push_back(file);
      const std::u16string name = NarrowToWide(file);
      if (content == kMissing) continue;
      if (content == kGlyphs) PutFixture("hanzi.vec", name);
      if (content == kNoGlyphs) PutFile(Input(name), "no glyphs");
      // Only files really written are recorded, and each row lists them in ascending order, so
      // this list matches a sorted folder listing.
      inputs.push_back(name);
    }
    const std::string row = c.files[0].first + " " + c.files[1].first;
    // Taken before the call because a successful merge replaces printFiles; a failed one must
    // leave the list as it was.
    const std::vector<std::string> printFiles = rowJob.printFiles;
    std::u16string merged;
    EXPECT_EQ(::MergePrintFiles(rowJob, merged), c.expected) << row;
    EXPECT_EQ(rowJob.printFiles, printFiles) << row;
    EXPECT_EQ(Sorted(FilesIn(Input(u""))), inputs) << "no merged copy: " << row;

    RemoveStagedFiles(JobEnd::Failed);
    EXPECT_TRUE(FilesIn(Temporary(u"")).empty()) << row;
    EXPECT_EQ(Sorted(FilesIn(Input(u""))), inputs) << "the inputs stay: " << row;
    // Clean-up after a failed job keeps the inputs, so they are deleted here; a leftover a.vec
    // would spoil the folder comparison of the .vlb row.
    for (const std::u16string& name : inputs) System().removeFile(Input(name));
  }
}

}  // namespace

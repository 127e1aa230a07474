// Merging the print files of a job with the real font-building libraries.
#include <gtest/gtest.h>

#include "job/font_preparation.h"
#include "job/merge_print_files.h"
#include "job/staged_files.h"
#include "job_folders.h"
#include "platform/code_page.h"

namespace {

class MergePrintFiles : public JobFolders {
 protected:
  PrintJob job;
};

TEST_F(MergePrintFiles, MergesConvertibleFilesIntoOneCopiedToTheInputDirectory) {
  PutFixture("hanzi.vec", u"a_01.vec");
  PutFile(Input(u"a_02.vec"), "not a glyph file");
  PutFixture("extension_b.vecx", u"a_03.vecx");
  job.printFiles = {"a_01.vec", "a_02.vec", "a_03.vecx"};
  job.params.merge = true;

  std::u16string merged;
  ::MergePrintFiles(job, 0, merged);

  EXPECT_EQ(merged, u"a_01\u30012.vec\u30013.vecx");
  EXPECT_EQ(job.lineStartCodes, (CodeList{0x4E2D, 0x20000}));
  ASSERT_EQ(job.printFiles.size(), 1u);
  const std::u16string copy = Input(NarrowToWide(job.printFiles[0]));
  CodeList codes;
  EXPECT_EQ(ReadCodeSet(copy, codes), 0);
  EXPECT_EQ(codes, (CodeList{0x4E2D, 0x6587, 0x5B57, 0x4F53, 0x20000, 0x20001, 0x20002}));

  // The target and its copy are staged with the converted sources, so even
  // a job whose build of the copy fails leaves neither; the failed file's
  // input stays.
  RemoveStagedFiles();
  EXPECT_TRUE(FilesIn(Temporary(u"")).empty());
  EXPECT_EQ(FilesIn(Input(u"")), std::vector<std::u16string>{u"a_02.vec"});
  EXPECT_FALSE(Exists(copy));
}

TEST_F(MergePrintFiles, WithoutNewLineNoLineStartsAreCollected) {
  PutFixture("hanzi.vec", u"p@only.vec");
  job.printFiles = {"p@only.vec"};
  job.params.newLine = false;
  std::u16string merged;
  ::MergePrintFiles(job, 0, merged);
  EXPECT_EQ(merged, u"p@only.vec");
  EXPECT_TRUE(job.lineStartCodes.empty());
  ASSERT_EQ(job.printFiles.size(), 1u);
  EXPECT_TRUE(Exists(Input(NarrowToWide(job.printFiles[0]))));
}

TEST_F(MergePrintFiles, FailedJobConvertsNothing) {
  PutFixture("hanzi.vec", u"a.vec");
  job.printFiles = {"a.vec"};
  std::u16string merged;
  ::MergePrintFiles(job, 62, merged);
  EXPECT_EQ(merged, u"");
  EXPECT_EQ(job.printFiles, std::vector<std::string>{""});
  EXPECT_TRUE(PendingRemovals().empty());
  EXPECT_TRUE(FilesIn(Temporary(u"")).empty());
}

}  // namespace

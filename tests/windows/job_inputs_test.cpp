// Names from a job description reach only files of the input directory, and
// code list files are read from there.
#include <gtest/gtest.h>

#include "job/code_list_reader.h"
#include "job/font_preparation.h"
#include "job/staged_files.h"
#include "job_folders.h"
#include "platform/code_page.h"

namespace {

using JobInputs = JobFolders;

TEST_F(JobInputs, NamesLeadingOutOfTheInputDirectoryTouchNothing) {
  const std::u16string outside = u"E:\\Ftp\\secret.vec";
  PutFixture("hanzi.vec", u"..\\secret.vec");
  PutFixture("hanzi.vec", u"..\\secret.ttf");
  PutFixture("hanzi.vec", u"..\\codes.txt");
  // The name before the NUL exists: a check that stops at the NUL would pass it.
  PutFixture("hanzi.vec", u"a.vec");
  PrintJob job;
  const char* xml =
      "<root><sampleType>0</sampleType><codesFile>..\\codes.txt</codesFile>"
      "<refFile>../secret.ttf</refFile><compFile>..\\secret.vec</compFile><printFiles>"
      "<f>..\\secret.vec</f><f>../secret.vec</f><f>E:\\Ftp\\secret.vec</f>"
      "<f>a.vec&#0;.txt</f><f>..</f><f>CON.vec</f><f></f></printFiles></root>";
  ASSERT_EQ(ReadJobDescription(job, xml), 0);
  // Reading the description keeps all seven entries, even the empty one; refusing them is left to
  // the steps below.
  ASSERT_EQ(job.printFiles.size(), 7u);

  for (const std::string& entry : job.printFiles) {
    const std::u16string source = Input(NarrowToWide(entry));
    std::u16string library, font;
    EXPECT_EQ(NameStagedFiles(source, 1528303943, library, font), 53) << entry;
    EXPECT_EQ(ConvertToLibraryFile(job, source, Temporary(u"1.vlb")), 53) << entry;
  }
  std::u16string face;
  EXPECT_EQ(RegisterFontFile(job, NarrowToWide(job.refFile), face), 53);
  CodeList codes;
  // A refused code list gives no error code, just a count of 0 and an untouched list.
  EXPECT_EQ(ReadCodeList(Input(NarrowToWide(job.codesFile)), codes), 0);
  EXPECT_TRUE(codes.empty());

  std::u16string font;
  // The companion name plays no part in the conversion, so its refusal shows only in
  // BuildFontFile, as 68.
  const std::u16string library = ConvertFixture(job, "sample.bec", u"b.bec", 1528303943, font);
  EXPECT_EQ(BuildFontFile(job, library, font), 68);

  // Cleanup after a successful job deletes what was listed, so the files surviving it proves that
  // no refused name got onto the list, a.vec included.
  RemoveStagedFiles(JobEnd::Succeeded);
  EXPECT_TRUE(Exists(outside));
  EXPECT_TRUE(Exists(u"E:\\Ftp\\secret.ttf"));
  EXPECT_TRUE(Exists(u"E:\\Ftp\\codes.txt"));
  EXPECT_TRUE(Exists(Input(u"a.vec")));
  for (const char16_t* name :
       {u"E:\\Ftp\\secret.vec", u"E:\\Ftp\\secret.ttf", u"E:\\Ftp\\codes.txt"})
    System().removeFile(name);
}

TEST_F(JobInputs, CodeListFilesAreReadAsBinaryFromTheInputDirectory) {
  // The length 12 is given because the bytes contain NULs. After the byte order mark, 0A 4E reads
  // as 0x4E0A; reading in text mode could alter or stop at such bytes. Line ends are dropped,
  // while duplicates and the space (0x20) stay. In the last case the GBK bytes D6 D0 become
  // 0x4E2D.
  const std::pair<std::string, CodeList> cases[] = {
      // U+4E0A and U+4E1A hold the bytes 0x0A and 0x1A.
      {std::string("\xFF\xFE\x0A\x4E\x1A\x4E\x0D\x00\x0A\x00\x00\x4E", 12),
       {0x4E0A, 0x4E1A, 0x4E00}},
      {"4E00\r\n4e00\r\n", {0x4E00, 0x4E00}},
      {"\xD6\xD0 \xCE\xC4\r\n\xD6\xD0", {0x4E2D, 0x20, 0x6587, 0x4E2D}},
  };
  for (const auto& [bytes, expected] : cases) {
    PutFile(Input(u"codes.txt"), bytes);
    // The 1 already in the list must survive: codes are appended, and the result counts only the
    // new ones.
    CodeList codes = {1};
    EXPECT_EQ(ReadCodeList(Input(u"codes.txt"), codes), static_cast<int>(expected.size()));
    CodeList appended = {1};
    appended.insert(appended.end(), expected.begin(), expected.end());
    EXPECT_EQ(codes, appended);
  }
  CodeList codes;
  EXPECT_EQ(ReadCodeList(Input(u"missing.txt"), codes), 0);
  EXPECT_TRUE(Exists(Input(u"codes.txt"))) << "a code list file is only read";
}

}  // namespace

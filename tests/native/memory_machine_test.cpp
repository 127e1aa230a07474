// The native machine behind System() answers as Windows would for the paths
// a job uses: full paths, letters in any case.
#include "platform/native/memory_machine.h"

#include <gtest/gtest.h>

#include "platform/system_calls.h"

namespace {

TEST(MemoryMachine, FullPathsResolveDotsAndSlashesAsWindowsDoes) {
  // Dots are resolved without climbing above the drive root, doubled slashes collapse, and the
  // case of the drive letter is kept. Trailing dots and spaces are dropped, a bare name lands in
  // C:\, and a device path passes unchanged.
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"E:\\Ftp\\PrintFile\\a.vec", u"E:\\Ftp\\PrintFile\\a.vec"},
      {u"E:\\Ftp\\PrintFile\\", u"E:\\Ftp\\PrintFile\\"},
      {u"E:\\Ftp\\.\\PrintFile\\..\\a.vec", u"E:\\Ftp\\a.vec"},
      {u"E:\\..\\..\\a.vec", u"E:\\a.vec"},
      {u"e:/ftp//x", u"e:\\ftp\\x"},
      {u"E:\\Ftp\\a.vec. ", u"E:\\Ftp\\a.vec"},
      {u"a.vec", u"C:\\a.vec"},
      {u"\\\\.\\CON", u"\\\\.\\CON"},
      {u"", u""},
  };
  for (const auto& [path, full] : cases)
    EXPECT_EQ(System().fullPath(path), full) << std::string(path.begin(), path.end());
}

TEST(MemoryMachine, FilesProfilesAndFontsIgnoreTheCaseOfLetters) {
  // The files, fonts and profiles are shared by the whole process, so the test clears them before
  // and after its run.
  ClearMemoryMachine();
  SystemCalls& system = System();
  PutMemoryFile(u"E:\\Ftp\\A.vec", "bytes");
  std::string bytes;
  EXPECT_TRUE(system.readFile(u"e:\\FTP\\sub\\..\\a.VEC", bytes));
  EXPECT_EQ(bytes, "bytes");
  EXPECT_TRUE(system.copyFile(u"E:\\Ftp\\a.vec", u"E:\\Tmp\\b.vec"));
  EXPECT_FALSE(system.copyFile(u"E:\\Ftp\\none.vec", u"E:\\Tmp\\c.vec"));
  // The failed copy must leave no file, and the name keeps the case it was written with.
  EXPECT_EQ(MemoryFilesIn(u"e:\\tmp\\"), std::vector<std::u16string>{u"b.vec"});

  EXPECT_FALSE(system.addPrivateFont(u"E:\\Tmp\\none.ttf"));
  // The file holds only "bytes", so registering a font needs an existing file, not valid font
  // data.
  EXPECT_TRUE(system.addPrivateFont(u"E:\\Tmp\\B.vec"));
  EXPECT_TRUE(system.removePrivateFont(u"e:\\tmp\\b.vec"));
  EXPECT_FALSE(system.removePrivateFont(u"e:\\tmp\\b.vec"));

  // Reading cuts a value to 259 characters, so longer text does not come back whole.
  system.writeProfileText(u"C:\\Suite\\x.ini", u"NAME", u"ChnName", std::u16string(300, u'n'));
  EXPECT_EQ(system.readProfileText(u"c:\\suite\\X.INI", u"name", u"chnname"),
            std::u16string(259, u'n'));

  EXPECT_TRUE(system.removeFile(u"E:\\FTP\\A.VEC"));
  EXPECT_FALSE(system.fileExists(u"E:\\Ftp\\A.vec"));
  ClearMemoryMachine();
}

}  // namespace

/*
 * Checks the rules that a job's file names must meet and the kind that an extension gives a file.
 * Names are judged as plain text, full paths against a directory, and FamilyFilesOf turns a kind
 * into the library extension, font extension and ini file that go with it. The cases stand in
 * tables, so a further name needs only a new row.
 */
#include <gtest/gtest.h>

#include <string>

#include "job/file_kind.h"
#include "job/file_name_rules.h"

namespace {

TEST(FileNameRules, OnlyPlainNamesInsideTheInputDirectoryPass) {
  // Windows reserves device names such as CON in any case and with any extension, hence nul.vec
  // and Aux.txt fail. The whole stem must match, so console.vec, COM0.vec and LPT10 pass. Trailing
  // dots and spaces fail because Windows drops them, which would make "a.vec." open a.vec; a
  // leading space is kept and passes.
  const std::pair<std::u16string, bool> cases[] = {
      {u"a.vec", true},
      {u"p@q@\u5B57.vec", true},
      {u"p@", true},
      {u" a.vec", true},
      {u"console.vec", true},
      {u"COM0.vec", true},
      {u"LPT10", true},
      {u"", false},
      {u".", false},
      {u"..", false},
      {u"..\\a.vec", false},
      {u"../a.vec", false},
      {u"C:a.vec", false},
      {u"a<b", false},
      {u"a>b", false},
      {u"a\"b", false},
      {u"a|b", false},
      {u"a?b", false},
      {u"a*b", false},
      {u"a\tb", false},
      {std::u16string(u"a.vec\0x", 7), false},
      {u"a.vec.", false},
      {u"a.vec ", false},
      {u"CON", false},
      {u"nul.vec", false},
      {u"Aux.txt", false},
      {u"prn ", false},
      {u"com1.vec", false},
      {u"LPT9", false},
      {u"conin$", false},
      {u"CONOUT$.x", false},
  };
  for (const auto& [name, plain] : cases)
    EXPECT_EQ(IsPlainFileName(name), plain) << std::string(name.begin(), name.end());
}

TEST(FileNameRules, FullPathMustStayBelowTheDirectory) {
  const std::u16string dir = u"E:\\Ftp\\PrintFile\\";
  // The directory is not inside itself. PrintFileX shares the letters but not the closing
  // backslash, and case does not count.
  const std::pair<std::u16string, bool> cases[] = {
      {u"E:\\Ftp\\PrintFile\\a.vec", true}, {u"e:\\ftp\\printfile\\a.vec", true},
      {u"E:\\Ftp\\PrintFile\\", false},     {u"E:\\Ftp\\PrintFileX\\a.vec", false},
      {u"E:\\Ftp\\a.vec", false},           {u"\\\\.\\CON", false},
  };
  for (const auto& [path, inside] : cases)
    EXPECT_EQ(IsInsideDirectory(dir, path), inside) << std::string(path.begin(), path.end());
}

TEST(FileKind, ExtensionAfterTheLastDotCaseIgnored) {
  // A name without a dot counts whole as its extension, so "vec" is a Vec.
  const std::pair<std::u16string, FileKind> cases[] = {
      {u"x.VecX", FileKind::Vecx}, {u"a.b.vec", FileKind::Vec},     {u"x.BECX", FileKind::Becx},
      {u"x.bec", FileKind::Bec},   {u"x.vlb", FileKind::Vlb},       {u"x.Blb", FileKind::Blb},
      {u"r.TTF", FileKind::Ttf},   {u"r.otf", FileKind::Otf},       {u"vec", FileKind::Vec},
      {u"x", FileKind::Other},     {u"x.vec.bak", FileKind::Other},
  };
  for (const auto& [path, kind] : cases)
    EXPECT_EQ(KindOfFile(path), kind) << std::string(path.begin(), path.end());
}

TEST(FileKind, FamiliesStageLibraryAndFontByKind) {
  for (FileKind kind : {FileKind::Vec, FileKind::Vecx, FileKind::Vlb}) {
    // Ends the test on null, since the next lines dereference the result.
    ASSERT_NE(FamilyFilesOf(kind), nullptr);
    EXPECT_EQ(std::u16string(FamilyFilesOf(kind)->libraryFileExtension), u".vlb");
    EXPECT_EQ(std::u16string(FamilyFilesOf(kind)->fontExtension), u".otf");
    EXPECT_EQ(std::u16string(FamilyFilesOf(kind)->iniFile), u"GlyphForge-OTF.ini");
  }
  for (FileKind kind : {FileKind::Bec, FileKind::Becx, FileKind::Blb}) {
    ASSERT_NE(FamilyFilesOf(kind), nullptr);
    EXPECT_EQ(std::u16string(FamilyFilesOf(kind)->libraryFileExtension), u".blb");
    EXPECT_EQ(std::u16string(FamilyFilesOf(kind)->fontExtension), u".ttf");
    EXPECT_EQ(std::u16string(FamilyFilesOf(kind)->iniFile), u"GlyphForge-TTF.ini");
  }
  for (FileKind kind : {FileKind::Ttf, FileKind::Otf, FileKind::Other})
    EXPECT_EQ(FamilyFilesOf(kind), nullptr);
}

}  // namespace

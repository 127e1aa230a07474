// The font preparation steps against the real GlyphForge.dll and
// glyph_depot.dll, on real files in drive E:.
#include "job/font_preparation.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "job/staged_files.h"
#include "job_folders.h"
#include "output_print_results.h"
#include "platform/module.h"
#include "platform/win32/wide_text.h"

namespace {

using Paths = std::vector<std::u16string>;

// A fixed stamp makes the staged names predictable, here 1528303943.vlb and 1528303943.otf. Tests
// that stage several files count up from it, since equal stamps would give equal names.
constexpr TimeStamp kStamp = 1528303943;
// The codes of hanzi.vec in the order ReadCodeSet returns them, which is not ascending.
const CodeList kHanziCodes = {0x4E2D, 0x6587, 0x5B57, 0x4F53};

// Reads a key of the section NAME next to the application; the buffer holds 259 characters and the
// terminator.
std::u16string Ini(const char16_t* file, const char16_t* key) {
  wchar_t text[260] = {};
  GetPrivateProfileStringW(L"NAME", Wide(key), L"", text, 260, Wide(ApplicationDirectory() + file));
  return Utf16(text);
}

// Presets ChnName alone, so a test that calls this can check only that key for being left
// unchanged.
void SetIni(const char16_t* file, const char16_t* value) {
  WritePrivateProfileStringW(L"NAME", L"ChnName", Wide(value), Wide(ApplicationDirectory() + file));
}

// A module that is loaded but exports none of the font-building functions.
FontBuilder WithoutFunctions() {
  // Loading succeeds here and only the function lookups fail, yet the steps answer 61 just as they
  // do for a builder without a module.
  return FontBuilder(OpenLibraryModule(ApplicationDirectory() + u"glyph_depot.dll"));
}

// One call of a step: the job it runs for, the path or name, the result.
struct StepCase {
  // Held by reference, so the jobs must be declared before the case table and outlive it.
  const PrintJob& job;
  std::u16string path;
  ResultCode expected;
};

class FontPreparation : public JobFolders {
 protected:
  // The staged library path of a fixture converted for job.
  std::u16string Convert(const char* fixture, const std::u16string& name,
                         TimeStamp stamp = kStamp) {
    // The font path is dropped here; a test that needs it calls ConvertFixture itself.
    std::u16string font;
    return ConvertFixture(job, fixture, name, stamp, font);
  }

  // Default construction brings the font builder along; tests of a missing library pass an empty
  // FontBuilder instead.
  PrintJob job;
};

TEST_F(FontPreparation, JobLoadsTheFontBuilderFromTheApplicationDirectory) {
  EXPECT_TRUE(job.fontBuilder.IsLoaded());
}

TEST_F(FontPreparation, NamesStagedFilesByStampAndWritesTheIniNames) {
  struct Case {
    std::u16string name;
    TimeStamp stamp;
    std::u16string library, font;
    const char16_t* ini;
  };
  // The extension picks the family whatever its case: vec and vecx give .vlb and .otf, bec and blb
  // give .blb and .ttf. The stamp is written as a signed 32-bit number, so 0x80000007 becomes
  // 2147483655 - 4294967296 = -2147483641, and 0x100000005 keeps only its low half, 5.
  const Case cases[] = {
      {u"a.vec", kStamp, u"1528303943.vlb", u"1528303943.otf", u"GlyphForge-OTF.ini"},
      {u"a.VecX", kStamp + 1, u"1528303944.vlb", u"1528303944.otf", u"GlyphForge-OTF.ini"},
      {u"x.BECX", 0x80000007, u"-2147483641.blb", u"-2147483641.ttf", u"GlyphForge-TTF.ini"},
      {u"l.blb", 0x100000005, u"5.blb", u"5.ttf", u"GlyphForge-TTF.ini"},
  };
  for (const Case& c : cases) {
    std::u16string library, font;
    EXPECT_EQ(NameStagedFiles(Input(c.name), c.stamp, library, font), 0);
    EXPECT_EQ(library, Temporary(c.library));
    EXPECT_EQ(font, Temporary(c.font));
    // Cuts the four characters of the extension, so 1528303943.vlb leaves 1528303943, the value
    // all three keys must hold.
    const std::u16string number = c.library.substr(0, c.library.size() - 4);
    for (const char16_t* key : {u"ChnName", u"EngName", u"PsName"})
      EXPECT_EQ(Ini(c.ini, key), number);
  }
}

TEST_F(FontPreparation, NamingFailuresLeaveTheIniFilesAlone) {
  SetIni(u"GlyphForge-OTF.ini", u"kept");
  SetIni(u"GlyphForge-TTF.ini", u"kept");
  // An extension that is absent or of no convertible kind gives 67. A name that leads out of the
  // folder, or ends in a dot, which Windows would drop when opening the file, gives 53.
  const std::pair<std::u16string, ResultCode> cases[] = {
      {u"noextension", 67}, {u"r.ttf", 67}, {u"..\\a.vec", 53}, {u"a.vec.", 53}};
  for (const auto& [name, expected] : cases) {
    std::u16string library, font;
    EXPECT_EQ(NameStagedFiles(Input(name), kStamp, library, font), expected);
    EXPECT_EQ(library, u"");
  }
  EXPECT_EQ(Ini(u"GlyphForge-OTF.ini", u"ChnName"), u"kept");
  EXPECT_EQ(Ini(u"GlyphForge-TTF.ini", u"ChnName"), u"kept");
}

TEST_F(FontPreparation, NameThatDoesNotReadBackGives66) {
  SetIni(u"GlyphForge-OTF.ini", u"old");
  // The replacement writes nothing and returns false, so ChnName still holds "old" instead of
  // 1528303943.
  System().writeProfileText = [](const std::u16string&, const std::u16string&,
                                 const std::u16string&, const std::u16string&) { return false; };
  std::u16string library, font;
  EXPECT_EQ(NameStagedFiles(Input(u"a.vec"), kStamp, library, font), 66);
}

TEST_F(FontPreparation, ConvertsEachKindIntoAStagedLibraryAndListsTheSource) {
  const std::pair<const char*, std::u16string> cases[] = {
      {"hanzi.vec", u"a.vec"},
      {"extension_b.vecx", u"b.VecX"},
      {"sample.bec", u"c.bec"},
      {"hanzi.vec", u"d.vlb"},  // library files are copied, not converted
  };
  TimeStamp stamp = kStamp;
  Paths sources;
  for (const auto& [fixture, name] : cases) {
    // The stamp moves on with each case, so the four libraries get four names and none replaces
    // another.
    EXPECT_TRUE(Exists(Convert(fixture, name, stamp++))) << fixture;
    sources.push_back(Input(name));
  }
  // Conversion lists the source for removal, in the order of the calls, but not yet the staged
  // library.
  EXPECT_EQ(PendingRemovals(), sources);
  EXPECT_EQ(FilesIn(Temporary(u"")).size(), 4u);
}

TEST_F(FontPreparation, ConversionFailuresGiveTheirCodes) {
  PutFile(Input(u"bad.vec"), "not a glyph file");
  PutFile(Input(u"notes.txt"), "text");
  PutFixture("hanzi.vec", u"a.vec");
  PrintJob noLibrary{FontBuilder()};
  PrintJob noFunction{WithoutFunctions()};
  // The last case shows the order of the checks: a missing source gives 53 even when there is no
  // library to convert it with.
  const StepCase cases[] = {
      {job, u"missing.vec", 53}, {job, u"bad.vec", 62},      {job, u"notes.txt", 67},
      {noLibrary, u"a.vec", 61}, {noFunction, u"a.vec", 61}, {noLibrary, u"missing.vec", 53},
  };
  for (const StepCase& c : cases) {
    EXPECT_EQ(ConvertToLibraryFile(c.job, Input(c.path), Temporary(u"1.vlb")), c.expected)
        << std::string(c.path.begin(), c.path.end());
  }
  // A source that failed to convert must not be listed, or the later cleanup would delete it.
  EXPECT_TRUE(PendingRemovals().empty());
}

TEST_F(FontPreparation, RenumbersToIndexCodesExceptForTheLibraryKind) {
  const std::u16string library = Convert("hanzi.vec", u"a.vec");
  CodeList own;
  EXPECT_EQ(ReadCodeSet(library, own), 0);
  EXPECT_EQ(own, kHanziCodes);
  // More glyphs than index codes: refused before the library is asked.
  EXPECT_EQ(RenumberLibraryFile(job, library, kIndexCodeCount + 1), kFileFull);
  CodeList untouched;
  EXPECT_EQ(ReadCodeSet(library, untouched), 0);
  EXPECT_EQ(untouched, kHanziCodes);
  // Four glyphs take the first four index codes, 0x4E00 to 0x4E03, in place of their own.
  EXPECT_EQ(RenumberLibraryFile(job, library, own.size()), 0);
  CodeList renumbered;
  EXPECT_EQ(ReadCodeSet(library, renumbered), 0);
  EXPECT_EQ(renumbered, (CodeList{0x4E00, 0x4E01, 0x4E02, 0x4E03}));

  // This kind returns 0 despite an empty builder and one glyph too many, so it is decided before
  // either of those is checked.
  PrintJob libraryKind{FontBuilder()};
  libraryKind.params.sampleType = Library;
  EXPECT_EQ(RenumberLibraryFile(libraryKind, library, kIndexCodeCount + 1), 0);
  EXPECT_EQ(RenumberLibraryFile(PrintJob(FontBuilder()), library, own.size()), 61);
  EXPECT_EQ(RenumberLibraryFile(job, Temporary(u"missing.vlb"), 1), 63);
}

TEST_F(FontPreparation, CodeSetFailurePassesTheGlyphDepotCodeOn) {
  CodeList codes;
  EXPECT_EQ(ReadCodeSet(Temporary(u"missing.vlb"), codes), 16);  // KXGD_NO_FILE
  EXPECT_TRUE(codes.empty());
}

TEST_F(FontPreparation, BuildsAndRegistersFontsOfBothFamilies) {
  PutFixture("hanzi.vec", u"comp.vec");
  // The companion file goes into the build of c.bec but is never listed for removal, as the
  // comparison with exactly three paths shows.
  PrintJob withCompanion;
  withCompanion.compFile = "comp.vec";
  struct Build {
    const PrintJob& job;
    const char* fixture;
    std::u16string name;
  };
  const Build cases[] = {
      {job, "hanzi.vec", u"a.vec"},
      {job, "sample.bec", u"b.bec"},
      {withCompanion, "sample.bec", u"c.bec"},
  };
  TimeStamp stamp = kStamp;
  for (const Build& c : cases) {
    std::u16string font;
    const std::u16string library = ConvertFixture(c.job, c.fixture, c.name, stamp++, font);
    EXPECT_EQ(BuildFontFile(c.job, library, font), 0) << c.fixture;
    EXPECT_TRUE(Exists(font));
    EXPECT_EQ(PendingRemovals(), (Paths{Input(c.name), library, font}));
    // Registered privately: unregistering succeeds exactly once.
    EXPECT_TRUE(System().removePrivateFont(font));
    EXPECT_FALSE(System().removePrivateFont(font));
    // Empties the removal list and the temporary folder, so that the next case again finds only
    // its own three paths.
    RemoveStagedFiles(JobEnd::Succeeded);
  }
  EXPECT_TRUE(FilesIn(Temporary(u"")).empty());
}

TEST_F(FontPreparation, BuildFailuresGiveTheirCodes) {
  const std::u16string vlb = Convert("hanzi.vec", u"a.vec");
  const std::u16string blb = Convert("sample.bec", u"b.bec", kStamp + 1);
  const std::u16string garbage = Temporary(u"bad.vlb");
  PutFile(garbage, "not a library");
  // The name ..\PrintFile\outside.vec leads back to this file, so that case does not fail for want
  // of a file.
  PutFile(Input(u"outside.vec"), "");
  PrintJob missingCompanion;
  missingCompanion.compFile = "missing.vec";
  PrintJob outsideCompanion;
  outsideCompanion.compFile = "..\\PrintFile\\outside.vec";
  PrintJob noLibrary{FontBuilder()};
  PrintJob noFunction{WithoutFunctions()};
  const StepCase cases[] = {
      {job, garbage, 68},          {job, Temporary(u"x.txt"), 67}, {missingCompanion, blb, 68},
      {outsideCompanion, blb, 68}, {noLibrary, vlb, 61},           {noFunction, blb, 61},
  };
  // Holds what the two conversions listed; the failed builds must add nothing to it.
  const Paths before = PendingRemovals();
  for (const StepCase& c : cases) {
    // Whatever a failed conversion leaves at the font path goes.
    PutFile(Temporary(u"f.otf"), "partial");
    EXPECT_EQ(BuildFontFile(c.job, c.path, Temporary(u"f.otf")), c.expected)
        << std::string(c.path.begin(), c.path.end());
    EXPECT_FALSE(Exists(Temporary(u"f.otf"))) << std::string(c.path.begin(), c.path.end());
  }
  EXPECT_EQ(PendingRemovals(), before);
}

TEST_F(FontPreparation, MergingDeletesTheOtherFileWhateverTheResult) {
  const std::u16string target = Convert("hanzi.vec", u"a.vec");
  const std::u16string other = Convert("extension_b.vecx", u"b.vecx", kStamp + 1);
  EXPECT_EQ(MergeLibraryFiles(job, target, other), 0);
  EXPECT_FALSE(Exists(other));
  CodeList codes;
  EXPECT_EQ(ReadCodeSet(target, codes), 0);
  // The target keeps its four codes in front and the three of the other file follow.
  EXPECT_EQ(codes, (CodeList{0x4E2D, 0x6587, 0x5B57, 0x4F53, 0x20000, 0x20001, 0x20002}));

  const std::u16string third = Convert("hanzi.vec", u"c.vec", kStamp + 2);
  // Without a library the merge fails with 61, but the other file is deleted all the same.
  EXPECT_EQ(MergeLibraryFiles(PrintJob(FontBuilder()), target, third), 61);
  EXPECT_FALSE(Exists(third));
  EXPECT_EQ(MergeLibraryFiles(job, target, Temporary(u"missing.vlb")), 65);
}

TEST_F(FontPreparation, RegistersReadyMadeFontsUnderTheirChineseName) {
  // A font built under the stamp name, handed back as a reference font.
  const std::u16string library = Convert("sample.bec", u"b.bec");
  ASSERT_EQ(BuildFontFile(job, library, Temporary(u"built.ttf")), 0);
  ASSERT_NE(CopyFileW(L"E:\\PrinterTmp\\built.ttf", L"E:\\Ftp\\PrintFile\\ref.TTF", FALSE), 0);
  // Clears the entries left by building the font, so that the list below can hold the reference
  // font alone.
  RemoveStagedFiles(JobEnd::Succeeded);

  std::u16string face;
  EXPECT_EQ(RegisterFontFile(job, u"ref.TTF", face), 0);
  // The face comes from inside the font, which was built under the stamp name, and not from the
  // file name ref.TTF.
  EXPECT_EQ(face, u"1528303943");
  EXPECT_EQ(PendingRemovals(), Paths{Input(u"ref.TTF")});
  EXPECT_TRUE(System().removePrivateFont(Input(u"ref.TTF")));
}

TEST_F(FontPreparation, RegistrationFailuresGiveTheirCodes) {
  PutFile(Input(u"bad.otf"), "not a font");
  PrintJob noLibrary{FontBuilder()};
  // The path is checked first, so a missing file gives 53 with or without the library; only an
  // existing file gets as far as 61 or 66.
  const StepCase cases[] = {
      {job, u"missing.ttf", 53},
      {noLibrary, u"missing.ttf", 53},
      {job, u"..\\PrintFile\\bad.otf", 53},
      {job, u"bad.otf", 66},
      {noLibrary, u"bad.otf", 61},
  };
  for (const StepCase& c : cases) {
    std::u16string face = u"unchanged";
    EXPECT_EQ(RegisterFontFile(c.job, c.path, face), c.expected)
        << std::string(c.path.begin(), c.path.end());
    // The caller's face name is written on success only.
    EXPECT_EQ(face, u"unchanged");
  }
  EXPECT_TRUE(PendingRemovals().empty());
}

}  // namespace

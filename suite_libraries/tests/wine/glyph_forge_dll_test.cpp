/*
 * Drives GlyphForge.dll through its exported functions, from glyph source files to text drawn by
 * GDI. The fixture loads the DLL and copies the source files into a scratch directory; tests then
 * turn sources into libraries, renumber or merge these, and build fonts from them with names taken
 * from an INI file. Library contents are read back through the KXGD_ functions. A font has to be
 * registered with the process before a DibCanvas can select it by face name, and its ink is then
 * compared between glyphs.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "dib_canvas.h"
#include "glyph_depot.h"

namespace {

using PathPair = int (*)(const char*, const char*);
using PathCode = int (*)(const char*, int);
using BuildFont = int (*)(const char*, const char*, const char*);
using BuildWithCompanion = int (*)(const char*, const char*, const char*, const char*);
using NameOf = int (*)(const char*, char*, int);

// The first call measures and the second converts. Passing -1 makes the length count the
// terminator, which is cut off at the end: under GBK, L"中" measures 3 and gives 2 bytes.
std::string ansi(const std::wstring& wide) {
    const int length = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, narrow.data(), length, nullptr, nullptr);
    narrow.resize(static_cast<size_t>(length - 1));
    return narrow;
}

// Wine maps the Unix root to Z: by default, so "/a/b" becomes "Z:\a\b". Characters are widened one
// by one, which suits ASCII paths.
std::wstring windowsPath(const std::string& unixPath) {
    std::wstring path = L"Z:";
    for (char c : unixPath) path += c == '/' ? L'\\' : static_cast<wchar_t>(c);
    return path;
}

// Keeps the trailing backslash, so a file name can be appended as it is.
std::wstring directoryOfThisProgram() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring directory = path;
    return directory.substr(0, directory.find_last_of(L'\\') + 1);
}

// Wine keeps an installed font of the same name instead of a private one,
// so every built font gets a name of its own.
std::wstring uniqueName(const std::wstring& prefix) {
    // The process ID keeps parallel runs apart; the serial keeps fonts within one run apart.
    static int serial = 0;
    return prefix + std::to_wstring(GetCurrentProcessId()) + L"_" + std::to_wstring(++serial);
}

// Gives the UTF-16 form of a code. Above U+FFFF that is a surrogate pair: 0x20001 less 0x10000 is
// 0x10001, whose upper bits (0x40) give 0xD840 and lower ten bits (1) give 0xDC01.
std::wstring codeText(uint32_t code) {
    if (code < 0x10000) return std::wstring(1, static_cast<wchar_t>(code));
    code -= 0x10000;
    return {static_cast<wchar_t>(0xD800 + (code >> 10)), static_cast<wchar_t>(0xDC00 + (code & 0x3FF))};
}

// A library that cannot be opened yields an empty list, so pass result where a failed opening must
// be told from a library without codes.
std::vector<uint32_t> codeSet(const std::wstring& library, int32_t* result = nullptr) {
    KXGD_File* handle = nullptr;
    std::vector<uint32_t> codes;
    const int32_t opened = KXGD_OpenFile(ansi(library).c_str(), &handle);
    if (opened == KXGD_OK) KXGD_GetCodeSet(handle, &codes);
    KXGD_CloseFile(handle);
    if (result != nullptr) *result = opened;
    return codes;
}

// Sets up the DLL and a scratch directory anew for a test, and offers the helpers that write INI
// files, register fonts and check drawings. Tests name files relative to dir_, through path() for
// the DLL's char arguments and widePath() for wide Windows calls.
class GlyphForgeDll : public ::testing::Test {
protected:
    void SetUp() override {
        // 936 is GBK. The DLL takes paths as char strings, and the Chinese file names used here
        // survive ansi() only in a code page that has those characters.
        ASSERT_EQ(GetACP(), 936u) << "the test environment must run Wine with LANG=zh_CN.UTF-8";
        library_ = LoadLibraryW((directoryOfThisProgram() + L"GlyphForge.dll").c_str());
        ASSERT_NE(library_, nullptr) << "GlyphForge.dll beside the test program";

        // A directory whose name needs the GBK code page.
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        dir_ = std::wstring(temp) + L"字库测试_" + std::to_wstring(GetCurrentProcessId()) + L"\\";
        // The name holds just the process ID, so a directory left by an earlier test of this
        // process is accepted.
        ASSERT_TRUE(CreateDirectoryW(dir_.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
        for (const wchar_t* name : {L"hanzi.vec", L"sample.bec", L"extension_b.vecx"}) {
            const std::wstring source = windowsPath(SUITE_FIXTURES_DIR) + L"\\" + name;
            ASSERT_TRUE(CopyFileW(source.c_str(), (dir_ + name).c_str(), FALSE)) << ansi(source);
        }
    }

    void TearDown() override {
        // Fonts are unregistered before their files are deleted, and with the flag they were added
        // with, since Windows matches on it.
        for (const std::wstring& font : registered_) RemoveFontResourceExW(font.c_str(), FR_PRIVATE, nullptr);
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW((dir_ + L"*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                // The search also returns "." and "..", for which the deletion simply fails. The
                // directory has to be empty before RemoveDirectoryW can succeed.
                DeleteFileW((dir_ + found.cFileName).c_str());
            } while (FindNextFileW(search, &found));
            FindClose(search);
        }
        RemoveDirectoryW(dir_.c_str());
        if (library_ != nullptr) FreeLibrary(library_);
    }

    // Looks an export up by its undecorated name. The cast checks nothing, so Function must match
    // the export's real parameters and result.
    template <typename Function>
    Function function(const char* name) {
        auto address = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library_, name)));
        EXPECT_NE(address, nullptr) << name << " is not exported under its plain name";
        return address;
    }

    std::string path(const std::wstring& name) const { return ansi(dir_ + name); }
    std::wstring widePath(const std::wstring& name) const { return dir_ + name; }

    // Writes the names that the font builders take from the INI file; the English one serves as
    // PostScript name too. Windows stores a file it creates this way in the ANSI code page, here
    // GBK.
    std::string writeIni(const std::wstring& name, const std::wstring& chinese, const std::wstring& english) {
        const std::wstring ini = dir_ + name;
        WritePrivateProfileStringW(L"NAME", L"ChnName", chinese.c_str(), ini.c_str());
        WritePrivateProfileStringW(L"NAME", L"EngName", english.c_str(), ini.c_str());
        WritePrivateProfileStringW(L"NAME", L"PsName", english.c_str(), ini.c_str());
        return ansi(ini);
    }

    // Registers the font for this process, as a job does.
    void registerFont(const std::wstring& font) {
        // A failed ASSERT leaves just this helper, not the calling test. The font is listed for
        // TearDown once it has really been added.
        ASSERT_GT(AddFontResourceExW(font.c_str(), FR_PRIVATE, nullptr), 0) << ansi(font);
        registered_.push_back(font);
    }

    // Each code must leave ink of its own: glyphs differ from one another.
    void expectDrawsDistinctGlyphs(DibCanvas& canvas, const std::vector<uint32_t>& codes) {
        std::vector<int> inks;
        for (uint32_t code : codes) {
            canvas.clear();
            canvas.draw(codeText(code));
            inks.push_back(canvas.darkPixels());
            EXPECT_GT(inks.back(), 100) << "no ink for U+" << std::hex << code;
        }
        // Compares the dark-pixel counts of neighbouring codes. If missing glyphs all showed the
        // same placeholder box, the counts would be equal and this would fail.
        for (size_t i = 1; i < inks.size(); ++i) EXPECT_NE(inks[i], inks[i - 1]) << "glyph " << i;
    }

    HMODULE library_ = nullptr;
    std::wstring dir_;
    std::vector<std::wstring> registered_;
};

TEST_F(GlyphForgeDll, VecBecomesARenumberedOtfThatGdiSelectsAndDraws) {
    ASSERT_TRUE(function<PathPair>("SingleVECToVLB")(path(L"hanzi.vec").c_str(), path(L"样张.vlb").c_str()));
    const std::vector<uint32_t> codes = codeSet(widePath(L"样张.vlb"));
    EXPECT_EQ(codes, (std::vector<uint32_t>{0x4E2D, 0x6587, 0x5B57, 0x4F53}));
    // 19968 is 0x4E00: the library is rewritten in place and its four glyphs take consecutive
    // codes from there, up to 0x4E03.
    ASSERT_TRUE(function<PathCode>("ModifyVLBCode")(path(L"样张.vlb").c_str(), 19968));
    EXPECT_EQ(codeSet(widePath(L"样张.vlb")), (std::vector<uint32_t>{0x4E00, 0x4E01, 0x4E02, 0x4E03}));

    const std::wstring chinese = uniqueName(L"锻造测试");
    const std::wstring english = uniqueName(L"ForgeTest");
    const std::string ini = writeIni(L"GlyphForge-OTF.ini", chinese, english);
    ASSERT_TRUE(
        function<BuildFont>("ConvertVLBToOTF")(path(L"样张.vlb").c_str(), path(L"样张.otf").c_str(), ini.c_str()));
    registerFont(widePath(L"样张.otf"));

    char name[256] = {};
    ASSERT_TRUE(function<NameOf>("GetOTFChineseName")(path(L"样张.otf").c_str(), name, sizeof name));
    EXPECT_EQ(std::string(name), ansi(chinese));

    DibCanvas canvas(160, 160);
    for (const std::wstring& face : {chinese, english}) {
        // Wine can echo the requested name here, so the ink is checked as well.
        ASSERT_EQ(canvas.selectFont(face, 96), face) << "GDI selected another font";
        expectDrawsDistinctGlyphs(canvas, {0x4E00, 0x4E01, 0x4E02, 0x4E03});
    }
}

// Codes above U+FFFF are renumbered to index codes, as a job does.
TEST_F(GlyphForgeDll, VecxAboveTheBmpPrintsAtIndexCodes) {
    ASSERT_TRUE(function<PathPair>("SingleVECXToVLB")(path(L"extension_b.vecx").c_str(), path(L"b.vlb").c_str()));
    EXPECT_EQ(codeSet(widePath(L"b.vlb")), (std::vector<uint32_t>{0x20000, 0x20001, 0x20002}));
    // Moves the three codes from 0x20000 on to 0x4E00 through 0x4E02, where each fits one UTF-16
    // unit and codeText() needs no surrogate pairs.
    ASSERT_TRUE(function<PathCode>("ModifyVLBCode")(path(L"b.vlb").c_str(), 19968));
    const std::wstring face = uniqueName(L"ExtBTest");
    const std::string ini = writeIni(L"ext.ini", face, face);
    ASSERT_TRUE(function<BuildFont>("ConvertVLBToOTF")(path(L"b.vlb").c_str(), path(L"b.otf").c_str(), ini.c_str()));
    registerFont(widePath(L"b.otf"));
    DibCanvas canvas(160, 160);
    ASSERT_EQ(canvas.selectFont(face, 96), face);
    expectDrawsDistinctGlyphs(canvas, {0x4E00, 0x4E01, 0x4E02});
}

TEST_F(GlyphForgeDll, BlbBuildsATtfAloneOrWithACompanionsMetrics) {
    ASSERT_TRUE(function<PathPair>("SingleVECToVLB")(path(L"sample.bec").c_str(), path(L"s.blb").c_str()));
    const std::wstring plainFace = uniqueName(L"PlainTest");
    const std::wstring companionFace = uniqueName(L"CompanionTest");
    const std::string plainIni = writeIni(L"plain.ini", plainFace, plainFace);
    const std::string companionIni = writeIni(L"companion.ini", companionFace, companionFace);
    ASSERT_TRUE(
        function<BuildFont>("ConvertBLBToTTF")(path(L"s.blb").c_str(), path(L"plain.ttf").c_str(), plainIni.c_str()));

    const auto createYs = function<BuildWithCompanion>("CreateYSttf");
    const std::string uming = ansi(L"Z:\\usr\\share\\fonts\\truetype\\arphic\\uming.ttc");
    // Two companions must be refused: a file that does not exist, and one that exists but is an
    // INI file, not a font. Neither attempt may leave an output file.
    EXPECT_FALSE(
        createYs(path(L"absent.ttf").c_str(), path(L"s.blb").c_str(), path(L"x.ttf").c_str(), companionIni.c_str()));
    EXPECT_FALSE(
        createYs(path(L"companion.ini").c_str(), path(L"s.blb").c_str(), path(L"x.ttf").c_str(), companionIni.c_str()));
    EXPECT_EQ(GetFileAttributesW(widePath(L"x.ttf").c_str()), INVALID_FILE_ATTRIBUTES);
    ASSERT_TRUE(createYs(uming.c_str(), path(L"s.blb").c_str(), path(L"ys.ttf").c_str(), companionIni.c_str()));

    registerFont(widePath(L"plain.ttf"));
    registerFont(widePath(L"ys.ttf"));
    DibCanvas canvas(160, 160);
    ASSERT_EQ(canvas.selectFont(plainFace, 100), plainFace);
    expectDrawsDistinctGlyphs(canvas, {0x6837, 0x5F20});
    // Read before the next selectFont(), because metrics() describes whichever font is selected at
    // the time.
    const LONG plainAscent = canvas.metrics().tmAscent;
    ASSERT_EQ(canvas.selectFont(companionFace, 100), companionFace);
    expectDrawsDistinctGlyphs(canvas, {0x6837, 0x5F20});
    // AR PL UMing rises less (917 of 1024 units) than the glyph file's source (986).
    EXPECT_LT(canvas.metrics().tmAscent, plainAscent);
}

TEST_F(GlyphForgeDll, MergeUnitesTwoLibraries) {
    const auto toLibrary = function<PathPair>("SingleVECToVLB");
    ASSERT_TRUE(toLibrary(path(L"hanzi.vec").c_str(), path(L"甲.vlb").c_str()));
    ASSERT_TRUE(toLibrary(path(L"sample.bec").c_str(), path(L"乙.blb").c_str()));
    ASSERT_TRUE(function<PathPair>("MergeVLBFile")(path(L"甲.vlb").c_str(), path(L"乙.blb").c_str()));
    // The first file receives the result: its own four codes, followed by the two of the second.
    EXPECT_EQ(codeSet(widePath(L"甲.vlb")), (std::vector<uint32_t>{0x4E2D, 0x6587, 0x5B57, 0x4F53, 0x6837, 0x5F20}));
}

TEST_F(GlyphForgeDll, ChineseNameOfAnInstalledDebianFont) {
    const auto nameOf = function<NameOf>("GetOTFChineseName");
    const std::string zenHei = ansi(L"Z:\\usr\\share\\fonts\\truetype\\wqy\\wqy-zenhei.ttc");
    char name[256] = {};
    // The file is a font collection, so this also covers reading a name from a .ttc.
    ASSERT_TRUE(nameOf(zenHei.c_str(), name, sizeof name));
    EXPECT_EQ(std::string(name), ansi(L"文泉驿正黑"));
    char small[10] = {};  // the name needs 10 GBK bytes and the terminator
    EXPECT_FALSE(nameOf(zenHei.c_str(), small, sizeof small));
    EXPECT_EQ(small[sizeof small - 1], '\0');
}

// Hands the exports a missing file or an existing one of the wrong kind. The calls that take an
// output share one path, so a single check afterwards covers them.
TEST_F(GlyphForgeDll, FailuresReturnZeroAndWriteNothing) {
    const std::string ini = writeIni(L"f.ini", L"名", L"Name");
    const std::string vec = path(L"hanzi.vec");
    const std::string out = path(L"out.bin");
    const std::string absent = path(L"absent.vlb");
    EXPECT_FALSE(function<PathPair>("SingleVECToVLB")(absent.c_str(), out.c_str()));
    EXPECT_FALSE(function<PathPair>("SingleVECXToVLB")(vec.c_str(), out.c_str()));  // not an extended file
    EXPECT_FALSE(function<PathCode>("ModifyVLBCode")(vec.c_str(), 19968));
    EXPECT_FALSE(function<BuildFont>("ConvertVLBToOTF")(vec.c_str(), out.c_str(), ini.c_str()));
    EXPECT_FALSE(function<BuildFont>("ConvertBLBToTTF")(absent.c_str(), out.c_str(), ini.c_str()));
    EXPECT_FALSE(function<PathPair>("MergeVLBFile")(absent.c_str(), vec.c_str()));
    char name[256] = {};
    EXPECT_FALSE(function<NameOf>("GetOTFChineseName")(vec.c_str(), name, sizeof name));
    EXPECT_FALSE(function<NameOf>("GetOTFChineseName")(nullptr, name, sizeof name));
    EXPECT_EQ(GetFileAttributesW(widePath(L"out.bin").c_str()), INVALID_FILE_ATTRIBUTES);

    // A library without names in the INI file builds no font.
    ASSERT_TRUE(function<PathPair>("SingleVECToVLB")(vec.c_str(), path(L"n.vlb").c_str()));
    // n.vlb is a proper library and none.ini was never written, so the missing names are what
    // makes this fail.
    EXPECT_FALSE(
        function<BuildFont>("ConvertVLBToOTF")(path(L"n.vlb").c_str(), out.c_str(), path(L"none.ini").c_str()));

    int32_t result = 0;
    codeSet(widePath(L"absent.vlb"), &result);
    EXPECT_EQ(result, KXGD_NO_FILE);
    // The INI file exists but is no library, which must be told apart from a missing file.
    codeSet(widePath(L"f.ini"), &result);
    EXPECT_EQ(result, KXGD_BAD_FORMAT);
}

}  // namespace

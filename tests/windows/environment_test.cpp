// The Wine environment the other tests rely on: code page, drive E:, the
// sample printer as default, and fonts behind the faces the sheets name.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "dib_canvas.h"
#include "output_print_gdi_shaping.h"
#include "wine_fonts.h"

namespace {

bool IsFolder(const wchar_t* path) {
  const DWORD attributes = GetFileAttributesW(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Draws text in the face into a small bitmap and counts the dark pixels.
int InkOf(const wchar_t* face, const std::wstring& text) {
  DibCanvas canvas(200, 100, face, 64);
  TextOutW(canvas.dc(), 10, 10, text.c_str(), static_cast<int>(text.size()));
  return canvas.darkPixels();
}

TEST(Environment, AnsiCodePageIsGbk) { EXPECT_EQ(GetACP(), 936u); }

TEST(Environment, DriveEHoldsTheInputAndTemporaryFolders) {
  EXPECT_TRUE(IsFolder(L"E:\\Ftp\\PrintFile\\"));
  EXPECT_TRUE(IsFolder(L"E:\\PrinterTmp\\"));
}

TEST(Environment, SamplePrinterIsTheDefault) {
  wchar_t name[256] = {};
  DWORD size = 256;
  ASSERT_TRUE(GetDefaultPrinterW(name, &size));
  EXPECT_STREQ(name, L"HP LaserJet 700 M712 PCL 6");
}

TEST(Environment, SheetFacesDrawHanzi) {
  const std::pair<const wchar_t*, std::wstring> cases[] = {
      {L"墨岚砚秀_输出样张_V1.0", L"中"},
      {L"黑体", L"中"},
      {L"宋体", L"中"},
      {L"隶书", L"中"},
  };
  for (const auto& [face, text] : cases) EXPECT_GT(InkOf(face, text), 50) << face;
}

// GDI's plain calls draw a surrogate pair as two .notdef boxes, which leave
// ink too; only the font's own glyph for U+20000 shows the face has it.
TEST(Environment, ExtensionBFaceHasU20000) {
  DibCanvas canvas(200, 100, L"墨岚砚秀扩展B", 64);
  EXPECT_TRUE(canvas.fontIsFile(kHanaMinBFile));
  const std::vector<WORD> glyphs = GdiShapedGlyphs::Of(canvas.dc(), L"\xD840\xDC00", 2);
  ASSERT_EQ(glyphs.size(), 1u);
  EXPECT_NE(glyphs[0], 0);
}

}  // namespace

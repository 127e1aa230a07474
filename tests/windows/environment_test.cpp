// The Wine environment the other tests rely on: code page, drive E:, the
// sample printer as default, and fonts behind the faces the sheets name.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

bool IsFolder(const wchar_t* path) {
  const DWORD attributes = GetFileAttributesW(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Draws text in the face into a small bitmap and counts the dark pixels.
int InkOf(const wchar_t* face, const std::wstring& text) {
  HDC dc = CreateCompatibleDC(nullptr);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = 200;
  info.bmiHeader.biHeight = -100;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  PatBlt(dc, 0, 0, 200, 100, WHITENESS);
  LOGFONTW logical = {};
  logical.lfHeight = -64;
  logical.lfCharSet = DEFAULT_CHARSET;
  wcsncpy(logical.lfFaceName, face, LF_FACESIZE - 1);
  HFONT font = CreateFontIndirectW(&logical);
  HGDIOBJ oldFont = SelectObject(dc, font);
  TextOutW(dc, 10, 10, text.c_str(), static_cast<int>(text.size()));
  GdiFlush();
  int ink = 0;
  const auto* pixels = static_cast<const DWORD*>(bits);
  for (int i = 0; i < 200 * 100; ++i)
    if ((pixels[i] & 0xFF) < 0x80) ++ink;
  SelectObject(dc, oldFont);
  DeleteObject(font);
  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return ink;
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
      {L"墨岚砚秀扩展B", L"\xD840\xDC00"},  // U+20000, an Ext-B character
  };
  for (const auto& [face, text] : cases) EXPECT_GT(InkOf(face, text), 50) << face;
}

}  // namespace

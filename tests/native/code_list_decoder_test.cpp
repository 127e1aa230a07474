/*
 * Feeds byte strings to the code list decoder and compares the codes it appends. The opening bytes
 * settle the encoding and the first line settles whether lines are hexadecimal codes or plain
 * text; the cases vary both and then the rules for single lines. Decode starts from an empty list,
 * so the last test covers one that already holds codes.
 */
#include "code_lists/code_list_decoder.h"

#include <gtest/gtest.h>

#include <string>

#include "sheets/code_list.h"

namespace {

CodeList Decode(const std::string& bytes) {
  CodeList codes;
  const int count = DecodeCodeList(bytes, codes);
  EXPECT_EQ(count, static_cast<int>(codes.size()));
  return codes;
}

// UTF-16 bytes of text, with the signature, in either byte order.
std::string Utf16(const std::u16string& text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    // The braces build a string of exactly two bytes, which keeps the zero high byte of ASCII
    // characters.
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

struct Case {
  const char* what;
  std::string bytes;
  CodeList codes;
};

TEST(CodeListDecoder, ReadsEveryEncodingAndForm) {
  // The form holds for the whole file: after "0x4E00" the line "12" gives two characters, and
  // after nine digits, which add nothing themselves, "4E00" is still read as a code. Dropping low
  // characters joins what they separated, so "4E00, 4E01" becomes the single value 0x4E004E01. In
  // the last case the literal is split because the escape \xBF would otherwise take in the digits
  // after it.
  const Case cases[] = {
      {"ANSI hex, either case, CR LF, duplicates kept", "4E00\r\n4e00\r\n", {0x4E00, 0x4E00}},
      {"UTF-16 LE hex", Utf16(u"4E00\r\n4e00\r\n", false), {0x4E00, 0x4E00}},
      {"UTF-16 BE hex", Utf16(u"4E00\n4e00", true), {0x4E00, 0x4E00}},
      {"UTF-8 text with signature",
       "\xEF\xBB\xBF\xE4\xB8\x80\xE4\xBA\x8C\n\xE4\xB8\x89\n",
       {0x4E00, 0x4E8C, 0x4E09}},
      {"UTF-8 without signature keeps its first character",
       "\xE4\xB8\x80\xE4\xBA\x8C\n",
       {0x4E00, 0x4E8C}},
      {"a letter x makes the text form", "0x4E00\n12\n", {'0', 'x', '4', 'E', '0', '0', '1', '2'}},
      {"GBK: the first ANSI line is used whole, later spaces dropped",
       "\xD6\xD0 \xCE\xC4\n\xD6\xD0 \xCE\xC4\n",
       {0x4E2D, 0x20, 0x6587, 0x4E2D, 0x6587}},
      {"long, zero and empty hex lines add nothing",
       "4E01\n123456789\n0\n000\n\n4E02",
       {0x4E01, 0x4E02}},
      {"low characters are dropped before a hex line is read",
       "4E01\n4E00, 4E01\n",
       {0x4E01, 0x4E004E01}},
      {"last line without a line end", "4E04\n4E05", {0x4E04, 0x4E05}},
      {"empty first line", "\n4E00\n", {}},
      {"single-byte first line", "4\r\n4E00\n", {}},
      {"UTF-8 signature alone: hexadecimal", "\xEF\xBB\xBF\n4E00\n", {0x4E00}},
      {"first hex line of nine digits", "123456789\n4E00\n", {0x4E00}},
      {"private use and a surrogate pair",
       Utf16(u"\uE000\U00020000\n\U00020001", false),
       {0xE000, 0x20000, 0x20001}},
      {"unpaired surrogates add nothing", Utf16(u"\xD840x\n\xDC00y", false), {'x', 'y'}},
      {"UTF-16 splits only at the unit 0x000A",
       Utf16(u"\u4E0A\u4E1A\n\u0A4E", false),
       {0x4E0A, 0x4E1A, 0x0A4E}},
      {"UTF-16 BE with the same characters",
       Utf16(u"\u4E0A\u4E1A\n\u0A4E", true),
       {0x4E0A, 0x4E1A, 0x0A4E}},
      {"invalid UTF-8 gives U+FFFD",
       "\xEF\xBB\xBF\xE4\xB8\n\xC0\xAF\xE4\xB8\x80\n",
       {0xFFFD, 0xFFFD, 0x4E00}},
      {"UTF-8 hex lines",
       "\xEF\xBB\xBF"
       "4E00\n20000\n",
       {0x4E00, 0x20000}},
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.codes) << c.what;
}

TEST(CodeListDecoder, AppendsWithoutEmptyingTheList) {
  CodeList codes = {7};
  // The result counts the codes added by this call, not the length of the list, which is 2
  // afterwards.
  EXPECT_EQ(DecodeCodeList("4E00\n", codes), 1);
  EXPECT_EQ(codes, (CodeList{7, 0x4E00}));
}

}  // namespace

/*
 * Checks conversion between GBK bytes and UTF-16 in both directions, with null, empty and
 * NUL-holding input.
 */
#include "platform/code_page.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage, ConvertsGbkBothWays) {
  EXPECT_EQ(NarrowToWide("\xBA\xDA\xCC\xE5"), u"黑体");
  EXPECT_EQ(WideToNarrow(u"宋体 a.vec"), "\xCB\xCE\xCC\xE5 a.vec");
  EXPECT_EQ(NarrowToWide(std::string("abc")), u"abc");
}

TEST(CodePage, NullAndEmptyGiveEmpty) {
  EXPECT_EQ(NarrowToWide(static_cast<const char*>(nullptr)), u"");
  EXPECT_EQ(NarrowToWide(""), u"");
  EXPECT_EQ(WideToNarrow(u""), "");
}

TEST(CodePage, NarrowStringKeepsEmbeddedNul) {
  // The length 7 is given because the literal alone would end at the NUL.
  EXPECT_EQ(NarrowToWide(std::string("a.vec\0x", 7)), std::u16string(u"a.vec\0x", 7));
}

}  // namespace

/*
 * Walks the result table by index: entry n must hold code n, the expected flag and a message that
 * is not null. A second test runs a sample of the messages through NarrowToWide and Utf8 and
 * compares them with UTF-8 texts.
 */
#include <gtest/gtest.h>

#include <set>

#include "output_print_results.h"
#include "platform/code_page.h"
#include "recording_surface.h"

namespace {

TEST(ResultTable, RowNHoldsCodeNWithItsFlag) {
  // The codes whose flag is 0. count() gives 0 for the rest, which must carry 1: code 16 expects
  // 1, code 18 expects 0.
  const std::set<int> flagZero = {4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                  14, 15, 18, 19, 22, 24, 28, 38, 39, 42};
  for (int n = 0; n < kResultCount; ++n) {
    EXPECT_EQ(kResultTable[n].code, n);
    EXPECT_EQ(kResultTable[n].flag, flagZero.count(n) ? 0 : 1) << "code " << n;
    EXPECT_NE(kResultTable[n].message, nullptr) << "code " << n;
  }
}

TEST(ResultTable, MessagesAreGbkOfTheSuiteTexts) {
  const std::pair<int, const char*> cases[] = {
      {0, "成功"},
      {37, "连接服务器失败，请查看服务器是否启动"},
      {53, "打印文件未上传成功"},
      {58, "字号过大"},
      {60, "加载GlyphForge.dll错误"},
      {61, "GlyphForge.dll函数节点错误"},
      {86, "打印机处于(电源保存)模式"},
      {91, "打印机有一个错误, 要求用户做某事"},
      {94, "打印机获取状态失败"},
      {99, "网络错误"},
  };
  for (const auto& [code, text] : cases)
    EXPECT_EQ(Utf8(NarrowToWide(kResultTable[code].message)), text) << "code " << code;
  // Spot-check the raw bytes too: 成功 is B3 C9 B9 A6 in GBK.
  EXPECT_STREQ(kResultTable[0].message, "\xB3\xC9\xB9\xA6");
}

}  // namespace

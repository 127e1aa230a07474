#include <gtest/gtest.h>

#include "job_text.h"

namespace {

TEST(JobText, Utf8FilesBecomeAnsiOthersStayAsTheyAre) {
  const std::pair<std::string, std::string> cases[] = {
      {"<name>\xE9\xBB\x91</name>", "<name>\xBA\xDA</name>"},          // 黑 in UTF-8 -> GBK
      {"\xEF\xBB\xBF<root/>", "<root/>"},                              // signature dropped
      {"<name>\xBA\xDA\xCC\xE5</name>", "<name>\xBA\xDA\xCC\xE5</name>"},  // GBK kept
      {"<root/>", "<root/>"},
  };
  for (const auto& [file, expected] : cases) EXPECT_EQ(JobTextInAnsi(file), expected) << file;
}

}  // namespace

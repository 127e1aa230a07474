#include "job_text.h"

#include <gtest/gtest.h>

namespace {

TEST(JobText, Utf8FilesBecomeAnsiOthersStayAsTheyAre) {
  const std::pair<std::string, std::string> cases[] = {
      {"<name>\xE9\xBB\x91</name>", "<name>\xBA\xDA</name>"},              // 黑 in UTF-8 -> GBK
      {"\xEF\xBB\xBF<root/>", "<root/>"},                                  // signature dropped
      {"<name>\xBA\xDA\xCC\xE5</name>", "<name>\xBA\xDA\xCC\xE5</name>"},  // GBK kept
      {"<root/>", "<root/>"},
  };
  for (const auto& [file, expected] : cases) {
    const AnsiText ansi = JobTextInAnsi(file);
    EXPECT_EQ(ansi.text, expected) << file;
    EXPECT_EQ(ansi.error, L"") << file;
  }
}

TEST(JobText, ANameOutsideTheCodePageIsAnErrorThatNamesIt) {
  // 黑 converts; ꙮ (U+A66E) and ć (U+0107) have no GBK character, though a
  // best-fit conversion would make ć a c.
  const std::pair<std::string, std::wstring> cases[] = {
      {"<root>\n<fontName>\xE9\xBB\x91\xEA\x99\xAE</fontName></root>",
       L"'\x9ED1\xA66E' has a character that the ANSI code page 936 lacks"},
      {"<f>\xC4\x87iri.vec</f>",
       L"'\x107iri.vec' has a character that the ANSI code page 936 lacks"},
  };
  for (const auto& [file, error] : cases) EXPECT_EQ(JobTextInAnsi(file).error, error) << file;
}

}  // namespace

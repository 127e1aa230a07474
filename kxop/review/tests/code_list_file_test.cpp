/*
 * Code lists are written as text and read back by two readers: the one jobs use, over in-memory
 * files, and the review side's own, over a real file in the temporary directory. Codes must come
 * back in the order they were written. The review reader must also take other encodings and tell
 * an empty file from a missing one.
 */
#include "code_list_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "file_bytes.h"
#include "job/code_list_reader.h"
#include "job/job_directories.h"
#include "platform/native/memory_machine.h"

namespace {

// What review writes is what a job reads as its codesFile.
TEST(CodeListFile, JobsReadBackWhatIsWritten) {
  const std::vector<std::vector<uint32_t>> lists{
      {0x4E2D},
      {0x41, 0x3000, 0x4E00, 0x9FA5, 0xFFFD, 0x20000, 0x2A6D6, 0x10FFFF},
      {0x6587, 0x4E2D, 0x6587},  // order and repeats kept
  };
  for (const std::vector<uint32_t>& codes : lists) {
    ClearMemoryMachine();
    const std::string text = CodeListText(codes);
    PutMemoryFile(Directories().input + u"changed.txt", text);
    CodeList read;
    EXPECT_EQ(ReadCodeList(Directories().input + u"changed.txt", read),
              static_cast<int>(codes.size()))
        << text;
    EXPECT_EQ(read, codes) << text;
  }
  ClearMemoryMachine();
  // Codes are padded to four hexadecimal digits but never cut to them: 41 becomes 0041, while
  // 20000 keeps its five digits.
  EXPECT_EQ(CodeListText({0x41, 0x20000}), "0041\r\n20000\r\n");
  EXPECT_EQ(CodeListText({}), "");
}

TEST(CodeListFile, ReadsEveryFormAJobReads) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "review-code-list.txt";
  const struct {
    std::string bytes;
    std::vector<uint32_t> codes;
  } cases[] = {
      {"4E2D\n6587\n", {0x4E2D, 0x6587}},
      {"\xEF\xBB\xBF\xE4\xB8\xAD\xE6\x96\x87", {0x4E2D, 0x6587}},  // UTF-8 characters
      {"\xD6\xD0\xCE\xC4", {0x4E2D, 0x6587}},                      // GBK characters
      {"", {}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(suite::writeFileBytes(path, std::vector<uint8_t>(c.bytes.begin(), c.bytes.end())));
    // An empty vector equals only a list that was really read, so the empty file must succeed with
    // no codes rather than fail.
    EXPECT_EQ(ReadCodeListFile(path), c.codes) << c.bytes;
  }
  ASSERT_TRUE(WriteCodeListFile(path, {0x20000, 0x4E00}));
  EXPECT_EQ(ReadCodeListFile(path), (std::vector<uint32_t>{0x20000, 0x4E00}));
  std::filesystem::remove(path);
  EXPECT_FALSE(ReadCodeListFile(path));
}

}  // namespace

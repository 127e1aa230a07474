// kxop's copies in the input directory: a copy that fails (a full disk)
// leaves nothing half-written, a name someone else took is left alone, and
// every copy goes with the proof.
#include "staged_copies.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "job_folders.h"
#include "platform/win32/wide_text.h"

namespace {

// Writes part of the file, then fails as a full disk does.
bool CopyUntilTheDiskIsFull(const wchar_t*, const wchar_t* to) {
  HANDLE file = CreateFileW(to, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, "half", 4, &written, nullptr);
  CloseHandle(file);
  SetLastError(ERROR_DISK_FULL);
  return false;
}

class KxopCopies : public JobFolders {};

TEST_F(KxopCopies, CopiesGoWithTheProofAndFailedOnesAtOnce) {
  const std::u16string source = Temporary(u"source.vec");
  PutFile(source, "glyphs");
  const std::u16string taken = Input(u"taken.vec");
  PutFile(taken, "someone else's");
  const struct {
    const char* what;
    StagedCopies::CopyFunction copy;
    const char16_t* name;
    bool copied;
  } cases[] = {
      {"copied", nullptr, u"copy.vec", true},
      {"disk full", CopyUntilTheDiskIsFull, u"half.vec", false},
      {"name taken", nullptr, u"taken.vec", false},
  };
  for (const auto& c : cases) {
    const std::u16string to = Input(c.name);
    {
      StagedCopies copies(c.copy);
      EXPECT_EQ(copies.Add(Wide(source), Wide(to)), c.copied) << c.what;
      EXPECT_EQ(Exists(to), c.copied || to == taken) << c.what;
    }
    EXPECT_EQ(Exists(to), to == taken) << c.what << ": after the proof";
  }
  std::string bytes;
  ASSERT_TRUE(System().readFile(taken, bytes));
  EXPECT_EQ(bytes, "someone else's");
}

}  // namespace

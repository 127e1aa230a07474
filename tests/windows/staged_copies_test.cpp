// kxop's copies in the input directory: a copy that fails (a full disk)
// leaves nothing half-written, a name someone else took is left alone, and
// every copy goes with the proof; what a killed run left goes with the next,
// through its journal, and nothing else does.
#include "staged_copies.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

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

class KxopCopies : public JobFolders {
 protected:
  // A run's journal, beside the input directory.
  static std::u16string Journal(const std::u16string& run) {
    const std::u16string input = Input(u"");
    return input.substr(0, input.size() - 1) + u".kxop-" + run + u".journal";
  }
  static std::string Line(const std::u16string& path) {
    const std::u16string line = path + u"\r\n";
    return std::string(reinterpret_cast<const char*>(line.data()), line.size() * 2);
  }
};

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

TEST_F(KxopCopies, TheNextRunRemovesTheCopiesOfARunThatEndedAndNothingElse) {
  const std::u16string copy = Input(u"copy.vec");
  const std::u16string outside = Temporary(u"outside.vec");
  const std::u16string cut = Input(u"cut.vec");
  const std::u16string live = Input(u"live.vec");
  for (const std::u16string& file : {copy, outside, cut, live}) PutFile(file, "glyphs");
  const std::u16string ended = Journal(u"ended");
  const std::u16string running = Journal(u"running");
  // A line cut short by the kill names nothing that was made.
  std::string text = Line(copy) + Line(outside) + Line(cut);
  PutFile(ended, text.substr(0, text.size() - 2));
  PutFile(running, Line(live));
  // A run still going holds its journal open, as kxop does.
  HANDLE held = CreateFileW(Wide(running), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  {
    const StagedCopies copies;
    EXPECT_EQ(copies.Swept(), std::vector<std::wstring>{Wide(copy)}) << "what it says it removed";
    EXPECT_FALSE(Exists(copy)) << "the ended run's copy";
    EXPECT_FALSE(Exists(ended));
    EXPECT_TRUE(Exists(outside)) << "not in the input directory";
    EXPECT_TRUE(Exists(cut)) << "a line cut short";
    EXPECT_TRUE(Exists(live)) << "the copy of a run still going";
    EXPECT_TRUE(Exists(running));
  }
  CloseHandle(held);
  const StagedCopies next;
  EXPECT_FALSE(Exists(live)) << "once that run ended";
  EXPECT_FALSE(Exists(running));
  DeleteFileW(Wide(outside));
  DeleteFileW(Wide(cut));
}

// A run killed just before the next one starts: the system may still hold
// its journal for a moment, and its id may be the next run's.
TEST_F(KxopCopies, ARunKilledJustBeforeIsSweptByTheNext) {
  const std::u16string late = Input(u"late.vec");
  const std::u16string reused = Input(u"reused.vec");
  for (const std::u16string& file : {late, reused}) PutFile(file, "glyphs");
  const std::u16string dying = Journal(u"dying");
  const std::u16string ownId = Journal(Utf16(std::to_wstring(GetCurrentProcessId()).c_str()));
  PutFile(dying, Line(late));
  PutFile(ownId, Line(reused));
  HANDLE heldDying = CreateFileW(Wide(dying), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  HANDLE heldOwn = CreateFileW(Wide(ownId), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(heldDying, INVALID_HANDLE_VALUE);
  ASSERT_NE(heldOwn, INVALID_HANDLE_VALUE);
  {
    const StagedCopies copies;
    EXPECT_FALSE(Exists(reused)) << "the copy of the run whose id this one has";
    CloseHandle(heldOwn);
    CloseHandle(heldDying);
    EXPECT_TRUE(Exists(late)) << "held when this run began";
  }
  EXPECT_FALSE(Exists(late)) << "once that run had ended, by the end of this one";
  EXPECT_FALSE(Exists(dying));
}

TEST_F(KxopCopies, ACopyThatCouldNotGoIsLeftToTheNextRun) {
  const std::u16string source = Temporary(u"source.vec");
  PutFile(source, "glyphs");
  const std::u16string to = Input(u"open.vec");
  HANDLE open = INVALID_HANDLE_VALUE;
  {
    StagedCopies copies;
    ASSERT_TRUE(copies.Add(Wide(source), Wide(to)));
    // The job reading it, as at Ctrl-C.
    open = CreateFileW(Wide(to), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(open, INVALID_HANDLE_VALUE);
  }
  EXPECT_TRUE(Exists(to));
  CloseHandle(open);
  const StagedCopies next;
  EXPECT_FALSE(Exists(to));
}

}  // namespace

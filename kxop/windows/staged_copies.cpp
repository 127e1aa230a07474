#include "staged_copies.h"

#include <windows.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "copy_journal.h"

namespace {

// Shared with the console's handler thread.
std::mutex& Guard() {
  static std::mutex guard;
  return guard;
}

std::vector<std::wstring>& Paths() {
  static std::vector<std::wstring> paths;
  return paths;
}

std::unique_ptr<CopyJournal>& Journal() {
  static std::unique_ptr<CopyJournal> journal;
  return journal;
}

void RemoveAll() {
  const std::lock_guard<std::mutex> hold(Guard());
  bool left = false;
  // A copy the job still holds open stays; the journal keeps its name.
  for (const std::wstring& path : Paths())
    if (!DeleteFileW(path.c_str()) && GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES)
      left = true;
  Paths().clear();
  if (left && Journal()) Journal()->Keep();
  Journal().reset();
}

BOOL WINAPI RemoveOnConsoleEnd(DWORD) {
  RemoveAll();
  return FALSE;  // the handlers installed before end the process
}

bool CopyReplacing(const wchar_t* from, const wchar_t* to) {
  return CopyFileW(from, to, FALSE) != 0;
}

}  // namespace

StagedCopies::StagedCopies(CopyFunction copy) : copy_(copy ? copy : CopyReplacing) {
  {
    const std::lock_guard<std::mutex> hold(Guard());
    Journal() = std::make_unique<CopyJournal>();
  }
  SetConsoleCtrlHandler(RemoveOnConsoleEnd, TRUE);
}

StagedCopies::~StagedCopies() {
  RemoveAll();
  SetConsoleCtrlHandler(RemoveOnConsoleEnd, FALSE);
}

std::vector<std::wstring> StagedCopies::Swept() const {
  const std::lock_guard<std::mutex> hold(Guard());
  return Journal() ? Journal()->swept() : std::vector<std::wstring>();
}

bool StagedCopies::Add(const std::wstring& from, const std::wstring& to) {
  // The name is taken first, so that only a file of ours is ever removed,
  // and written down before the copy writes into it.
  HANDLE made = CreateFileW(to.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (made == INVALID_HANDLE_VALUE) return false;
  CloseHandle(made);
  {
    const std::lock_guard<std::mutex> hold(Guard());
    Paths().push_back(to);
    if (Journal()) Journal()->Record(to);
  }
  if (copy_(from.c_str(), to.c_str())) return true;
  const std::lock_guard<std::mutex> hold(Guard());
  DeleteFileW(to.c_str());
  Paths().erase(std::find(Paths().begin(), Paths().end(), to));
  return false;
}

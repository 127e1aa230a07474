#include "staged_copies.h"

#include <windows.h>

#include <algorithm>
#include <mutex>
#include <vector>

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

void RemoveAll() {
  const std::lock_guard<std::mutex> hold(Guard());
  for (const std::wstring& path : Paths()) DeleteFileW(path.c_str());
  Paths().clear();
}

BOOL WINAPI RemoveOnConsoleEnd(DWORD) {
  RemoveAll();
  return FALSE;  // the system's own handler ends the process
}

bool CopyReplacing(const wchar_t* from, const wchar_t* to) {
  return CopyFileW(from, to, FALSE) != 0;
}

}  // namespace

StagedCopies::StagedCopies(CopyFunction copy) : copy_(copy ? copy : CopyReplacing) {
  SetConsoleCtrlHandler(RemoveOnConsoleEnd, TRUE);
}

StagedCopies::~StagedCopies() {
  RemoveAll();
  SetConsoleCtrlHandler(RemoveOnConsoleEnd, FALSE);
}

bool StagedCopies::Add(const std::wstring& from, const std::wstring& to) {
  // The name is taken first, so that only a file of ours is ever removed,
  // and recorded before the copy writes into it.
  HANDLE made = CreateFileW(to.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (made == INVALID_HANDLE_VALUE) return false;
  CloseHandle(made);
  {
    const std::lock_guard<std::mutex> hold(Guard());
    Paths().push_back(to);
  }
  if (copy_(from.c_str(), to.c_str())) return true;
  const std::lock_guard<std::mutex> hold(Guard());
  DeleteFileW(to.c_str());
  Paths().erase(std::find(Paths().begin(), Paths().end(), to));
  return false;
}

// The proof's folder on Windows, in the user's temporary folder; the
// console's handler removes it when Ctrl-C, Ctrl-Break or closing the
// console ends the process without destructors.
#include <windows.h>

#include <cwchar>
#include <filesystem>
#include <optional>
#include <system_error>

#include "console_text.h"
#include "folder_under_way.h"
#include "host_files.h"
#include "kxop_arguments.h"
#include "proof_folder.h"
#include "proof_host.h"

namespace {

// "kxop-proof-PID-N": the folder of a proof by the process PID.
constexpr wchar_t kFolderPrefix[] = L"kxop-proof-";

bool Running(DWORD process) {
  HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
  if (handle == nullptr) return GetLastError() != ERROR_INVALID_PARAMETER;
  DWORD status = 0;
  const bool running = GetExitCodeProcess(handle, &status) && status == STILL_ACTIVE;
  CloseHandle(handle);
  return running;
}

// Removes the folders of proofs whose process has ended: one killed (task
// manager, SIGKILL of its Wine process) could not remove its own.
void SweepEndedProofs(const std::wstring& temporary) {
  for (const std::wstring& name :
       FilesMatching(temporary, (std::wstring(kFolderPrefix) + L"*").c_str(), true)) {
    const std::wstring rest = name.substr(std::wcslen(kFolderPrefix));
    wchar_t* end = nullptr;
    const unsigned long process = std::wcstoul(rest.c_str(), &end, 10);
    if (end == rest.c_str() || *end != L'-' || process == GetCurrentProcessId() ||
        Running(static_cast<DWORD>(process)))
      continue;
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(temporary + name), ignored);
  }
}

BOOL WINAPI RemoveOnConsoleEnd(DWORD) {
  RemoveFolderUnderWay();
  return FALSE;  // the system's own handler ends the process
}

}  // namespace

ProofFolder::ProofFolder() {
  wchar_t temporary[MAX_PATH + 1] = {};
  GetTempPathW(MAX_PATH + 1, temporary);
  SweepEndedProofs(temporary);
  for (unsigned attempt = 0;; ++attempt) {
    const std::wstring folder = std::wstring(temporary) + kFolderPrefix +
                                std::to_wstring(GetCurrentProcessId()) + L"-" +
                                std::to_wstring(attempt);
    if (CreateDirectoryW(folder.c_str(), nullptr)) {
      const std::optional<std::string> ansi = ToAnsi(folder);
      if (!ansi) {
        // The maker and the job take ANSI names only.
        RemoveDirectoryW(folder.c_str());
        Say(L"the temporary folder " + folder + L" has a name outside the ANSI code page");
        throw ProofStop{kExitFailed};
      }
      path_ = *ansi;
      path_ += "\\";
      HoldFolderUnderWay(folder);
      SetConsoleCtrlHandler(RemoveOnConsoleEnd, TRUE);
      return;
    }
    if (GetLastError() != ERROR_ALREADY_EXISTS) {
      Say(L"cannot make a folder in " + std::wstring(temporary));
      throw ProofStop{kExitFailed};
    }
  }
}

ProofFolder::~ProofFolder() {
  RemoveFolderUnderWay();
  SetConsoleCtrlHandler(RemoveOnConsoleEnd, FALSE);
}

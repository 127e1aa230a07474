// The proof's folder on Windows, in the user's temporary folder; the
// console's handler removes it when Ctrl-C, Ctrl-Break or closing the
// console ends the process without destructors.
#include <windows.h>

#include <optional>

#include "console_text.h"
#include "folder_under_way.h"
#include "kxop_arguments.h"
#include "proof_folder.h"
#include "proof_host.h"

namespace {

BOOL WINAPI RemoveOnConsoleEnd(DWORD) {
  RemoveFolderUnderWay();
  return FALSE;  // the system's own handler ends the process
}

}  // namespace

ProofFolder::ProofFolder() {
  wchar_t temporary[MAX_PATH + 1] = {};
  GetTempPathW(MAX_PATH + 1, temporary);
  for (unsigned attempt = 0;; ++attempt) {
    const std::wstring folder = std::wstring(temporary) + L"kxop-proof-" +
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

#include "spool_drain.h"

#include <windows.h>

#include <string>

#include "folder_files.h"

int DrainSpool() {
  wchar_t folder[MAX_PATH];
  const DWORD length = GetEnvironmentVariableW(L"OP_SPOOL_DIR_WIN", folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return 0;
  // Documents still being written are hidden ".part" files.
  return DeleteFiles(std::wstring(folder) + L"\\", L"*.ps");
}

#include "spool_drain.h"

#include <windows.h>

#include <string>
#include <vector>

int DrainSpool() {
  wchar_t folder[MAX_PATH];
  const DWORD length = GetEnvironmentVariableW(L"OP_SPOOL_DIR_WIN", folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return 0;
  const std::wstring prefix = std::wstring(folder) + L"\\";
  std::vector<std::wstring> documents;
  WIN32_FIND_DATAW found;
  // Documents still being written are hidden ".part" files.
  HANDLE search = FindFirstFileW((prefix + L"*.ps").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return 0;
  do {
    documents.push_back(prefix + found.cFileName);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  int deleted = 0;
  for (const std::wstring& document : documents)
    if (DeleteFileW(document.c_str())) ++deleted;
  return deleted;
}

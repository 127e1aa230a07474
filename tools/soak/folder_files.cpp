/*
 * Lists or deletes the plain files of one folder that match a pattern, without entering
 * subfolders.
 */
#include "folder_files.h"

#include <windows.h>

std::vector<std::wstring> FileNames(const std::wstring& folder, const wchar_t* pattern) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + pattern).c_str(), &found);
  // No match and a missing folder both end here, with an empty list.
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

int DeleteFiles(const std::wstring& folder, const wchar_t* pattern) {
  int deleted = 0;
  // The list is complete before the first deletion, and a file that cannot be deleted is not
  // counted.
  for (const std::wstring& name : FileNames(folder, pattern))
    if (DeleteFileW((folder + name).c_str())) ++deleted;
  return deleted;
}

/*
 * Answers the commands' questions about the disk and the default printer. Nothing is written to
 * the console here: callers get a value or a finished text and decide what to say. ANSI
 * directories and names pass through FromAnsi before they reach the wide system calls, and a
 * folder is joined to a name as it stands, so it must end with a backslash.
 */
#include "host_files.h"

#include <windows.h>
#include <winspool.h>

#include <cstdio>

#include "console_text.h"
#include "vocabulary/default_directories.h"

std::optional<std::string> ReadFileBytes(const std::wstring& path) {
  std::FILE* file = _wfopen(path.c_str(), L"rb");
  if (file == nullptr) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
    bytes.append(buffer, got);
  // fread returns 0 at the end of the file and on an error alike; only ferror tells them apart,
  // and it must be asked before fclose.
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return bytes;
}

bool IsFile(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::vector<std::wstring> FilesMatching(const std::wstring& folder, const wchar_t* pattern,
                                        bool folders) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + pattern).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const bool isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const std::wstring name = found.cFileName;
    if (isFolder == folders && name != L"." && name != L"..") names.push_back(name);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

std::optional<std::wstring> MissingJobFolder() {
  const std::pair<const wchar_t*, const char*> folders[] = {
      {L"input directory", kInputDirectory}, {L"temporary directory", kTemporaryDirectory}};
  for (const auto& [what, folder] : folders) {
    const std::wstring path = FromAnsi(folder);
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // INVALID_FILE_ATTRIBUTES has the directory bit set too, so without the first test a missing
    // path would pass as a folder.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
      continue;
    return std::wstring(L"the ") + what + L" " + path + L" is missing; jobs need it: mkdir " +
           path.substr(0, path.size() - 1);
  }
  return std::nullopt;
}

bool HasDefaultPrinter() {
  DWORD size = 0;
  // Without a buffer the call cannot succeed; "insufficient buffer" means that there is a name to
  // fetch.
  return !GetDefaultPrinterW(nullptr, &size) && GetLastError() == ERROR_INSUFFICIENT_BUFFER;
}

InputFolder ComponentInputFolder() {
  const std::wstring folder = FromAnsi(kInputDirectory);
  // Both functions hold their own copy of folder, since they outlive this call.
  return {[folder](const std::string& name) { return IsFile(folder + FromAnsi(name)); },
          [folder](const std::string& name) { return ReadFileBytes(folder + FromAnsi(name)); }};
}

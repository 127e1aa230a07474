/*
 * Treats a directory as a queue of printed documents, with no state kept between calls. Both
 * public functions look the folder up again, list its .ps files in path order, and then either
 * take the first or delete them all. A file left from earlier work is handed back before a newer
 * one that sorts after it, so empty the folder before printing.
 */
#include "spool_folder.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace {

std::wstring SpoolFolder() {
  wchar_t folder[MAX_PATH] = {};
  const DWORD length = GetEnvironmentVariableW(L"OP_SPOOL_DIR_WIN", folder, MAX_PATH);
  // The call returns 0 for an unset variable and the size it needs when the buffer is too small.
  // Both become an empty string, which callers take as having no spool.
  if (length == 0 || length >= MAX_PATH) return {};
  return std::wstring(folder) + L"\\";
}

// Finished documents only: the port writes a hidden ".part" file first.
std::vector<std::wstring> Documents(const std::wstring& folder) {
  std::vector<std::wstring> paths;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"*.ps").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return paths;
  do {
    paths.push_back(folder + found.cFileName);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  // The search promises no order. This one compares text, so "10.ps" comes before "9.ps".
  std::sort(paths.begin(), paths.end());
  return paths;
}

std::string ReadBytes(const std::wstring& path) {
  std::string bytes;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return bytes;
  char buffer[64 * 1024];
  DWORD got = 0;
  while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
  CloseHandle(file);
  return bytes;
}

}  // namespace

std::string TakeSpooledDocument() {
  const std::wstring folder = SpoolFolder();
  if (folder.empty()) return {};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  std::vector<std::wstring> documents = Documents(folder);
  while (documents.empty() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    documents = Documents(folder);
  }
  if (documents.empty()) return {};
  std::string bytes = ReadBytes(documents.front());
  DeleteFileW(documents.front().c_str());
  return bytes;
}

void EmptySpool() {
  const std::wstring folder = SpoolFolder();
  if (folder.empty()) return;
  for (const std::wstring& path : Documents(folder)) DeleteFileW(path.c_str());
}

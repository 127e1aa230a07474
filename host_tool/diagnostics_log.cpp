/*
 * Gives other code a temporary file to write diagnostics to and hands back what was written, line
 * by line. The constructor creates the file and publishes its path in an environment variable,
 * Take reads and empties it, and the destructor withdraws the variable and deletes the file. An
 * empty path_ means that no file could be made, and the other methods then do nothing.
 */
#include "diagnostics_log.h"

#include <windows.h>

namespace {

constexpr wchar_t kVariable[] = L"OUTPUT_PRINT_LOG";

std::wstring FromUtf8(const std::string& bytes) {
  const int size = static_cast<int>(bytes.size());
  const int units = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), size, nullptr, 0);
  if (units <= 0) return {};
  std::wstring text(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, bytes.data(), size, &text[0], units);
  return text;
}

std::string ReadAll(HANDLE file) {
  std::string bytes;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
  return bytes;
}

}  // namespace

DiagnosticsLog::DiagnosticsLog() {
  wchar_t folder[MAX_PATH + 1];
  wchar_t file[MAX_PATH + 1];
  const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
  // The 0 makes GetTempFileNameW create the file as well as name it, so Take can open it with
  // OPEN_EXISTING.
  if (length == 0 || length > MAX_PATH || GetTempFileNameW(folder, L"kxo", 0, file) == 0) return;
  path_ = file;
  SetEnvironmentVariableW(kVariable, path_.c_str());
}

DiagnosticsLog::~DiagnosticsLog() {
  if (path_.empty()) return;
  SetEnvironmentVariableW(kVariable, nullptr);
  DeleteFileW(path_.c_str());
}

std::vector<std::wstring> DiagnosticsLog::Take() {
  std::vector<std::wstring> lines;
  if (path_.empty()) return lines;
  HANDLE file =
      CreateFileW(path_.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return lines;
  const std::wstring text = FromUtf8(ReadAll(file));
  // SetEndOfFile cuts at the file pointer, which reading has left at the end.
  SetFilePointer(file, 0, nullptr, FILE_BEGIN);
  SetEndOfFile(file);
  CloseHandle(file);
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(L"\r\n", start)) != std::wstring::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

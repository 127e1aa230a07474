/*
 * Collects log lines through a temporary file whose path is handed over in an environment
 * variable. The constructor makes the file and sets the variable, Take reads and empties the file,
 * and the destructor undoes both. When the file cannot be made, file_ stays null and Take returns
 * no lines.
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
  // GetTempPathW returns the needed length when the buffer is too small, hence the upper check.
  // GetTempFileNameW with 0 creates the file, so it is opened below as existing and deleted if
  // that fails.
  if (length == 0 || length > MAX_PATH || GetTempFileNameW(folder, L"kxo", 0, file) == 0) return;
  // Held open for deletion at the last close: however the process ends
  // (Ctrl-C, killed), the file goes with it.
  HANDLE held = CreateFileW(file, GENERIC_READ | GENERIC_WRITE | DELETE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (held == INVALID_HANDLE_VALUE) {
    DeleteFileW(file);
    return;
  }
  file_ = held;
  SetEnvironmentVariableW(kVariable, file);
}

DiagnosticsLog::~DiagnosticsLog() {
  if (file_ == nullptr) return;
  // Cleared before the handle closes, so the variable does not outlast the file it names.
  SetEnvironmentVariableW(kVariable, nullptr);
  CloseHandle(file_);
}

std::vector<std::wstring> DiagnosticsLog::Take() {
  std::vector<std::wstring> lines;
  if (file_ == nullptr) return lines;
  SetFilePointer(file_, 0, nullptr, FILE_BEGIN);
  const std::wstring text = FromUtf8(ReadAll(file_));
  // SetEndOfFile cuts at the current position, which reading has moved to the end; without this
  // rewind nothing would be removed.
  SetFilePointer(file_, 0, nullptr, FILE_BEGIN);
  SetEndOfFile(file_);
  std::size_t start = 0;
  // Only text ended by CR LF counts as a line: "a\r\nb" gives "a", and the "b" is dropped.
  for (std::size_t end; (end = text.find(L"\r\n", start)) != std::wstring::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

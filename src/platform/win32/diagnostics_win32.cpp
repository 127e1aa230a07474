#include <windows.h>

#include "platform/diagnostics.h"
#include "platform/win32/wide_text.h"

namespace {

// The file OUTPUT_PRINT_LOG names, read at every report: a host may set it
// just before the call it wants to hear about.
std::u16string LogFile() {
  std::u16string path(MAX_PATH, u'\0');
  DWORD length = GetEnvironmentVariableW(L"OUTPUT_PRINT_LOG", WideBuffer(path), MAX_PATH);
  if (length >= MAX_PATH) {
    path.resize(length);
    length = GetEnvironmentVariableW(L"OUTPUT_PRINT_LOG", WideBuffer(path), length);
  }
  path.resize(length < path.size() ? length : 0);
  return path;
}

std::string Utf8(const std::u16string& text) {
  const int size = static_cast<int>(text.size());
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, Wide(text), size, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return {};
  std::string utf8(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, Wide(text), size, &utf8[0], bytes, nullptr, nullptr);
  return utf8;
}

// Opened and closed for each line, so that the host can read the file at any
// time and nothing is lost when the process ends; shared for deletion too,
// since a host may hold the file open to have it deleted when it ends.
void AppendToLog(const std::u16string& file, const std::u16string& line) {
  HANDLE log = CreateFileW(Wide(file), FILE_APPEND_DATA,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (log == INVALID_HANDLE_VALUE) return;
  const std::string bytes = Utf8(line + u"\r\n");
  DWORD written = 0;
  WriteFile(log, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(log);
}

}  // namespace

void ReportFailedCall(const FailedCall& failure) {
  const DWORD error = GetLastError();
  const std::u16string line = FailedCallLine(failure);
  OutputDebugStringW(Wide(u"output_print: " + line + u"\n"));
  const std::u16string file = LogFile();
  if (!file.empty()) AppendToLog(file, line);
  // Reporting leaves the caller's error code as the failure left it.
  SetLastError(error);
}

/*
 * Does the file, profile and private-font work of a job through Win32 and hands the functions out
 * as one replaceable table. Failure comes back as false or an empty string; unexpected ones are
 * also reported with the path concerned, before any handle is closed, since closing could change
 * the error code.
 */
#include <windows.h>

#include "platform/system_calls.h"
#include "platform/win32/failed_win32_call.h"
#include "platform/win32/wide_text.h"

namespace {

// A directory counts as existing too, and a path whose attributes cannot be read counts as
// missing.
bool FileExists(const std::u16string& path) {
  return GetFileAttributesW(Wide(path)) != INVALID_FILE_ATTRIBUTES;
}

// A file that is gone already is what the caller wanted: no report.
bool RemoveFile(const std::u16string& path) {
  if (DeleteFileW(Wide(path)) != 0) return true;
  const DWORD error = GetLastError();
  if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
    ReportWin32Failure("DeleteFileW", 0, path);
  // False also for a file that was already gone: the result tells whether this call deleted
  // something.
  return false;
}

bool CopyFileReplacing(const std::u16string& from, const std::u16string& to) {
  if (CopyFileW(Wide(from), Wide(to), FALSE) != 0) return true;
  ReportWin32Failure("CopyFileW", 0, from + u", " + to);
  return false;
}

bool ReadWholeFile(const std::u16string& path, std::string& bytes) {
  HANDLE file = CreateFileW(Wide(path), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    ReportWin32Failure("CreateFileW", -1, path);
    return false;
  }
  // Cleared only once the file is open, so a failed open leaves the caller's bytes alone. A read
  // that fails midway leaves the part read so far.
  bytes.clear();
  char buffer[64 * 1024];
  DWORD got = 0;
  bool ok;
  // A successful read of 0 bytes marks the end: a file of 100000 bytes comes as 65536, 34464 and
  // then 0.
  while ((ok = ReadFile(file, buffer, sizeof buffer, &got, nullptr) != 0) && got > 0)
    bytes.append(buffer, got);
  if (!ok) ReportWin32Failure("ReadFile", 0, path);
  CloseHandle(file);
  return ok;
}

bool AppendToFile(const std::u16string& path, const std::string& bytes) {
  // Append access without general write access makes the system put each write at the end of the
  // file, so no seek is needed.
  HANDLE file = CreateFileW(Wide(path), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    ReportWin32Failure("CreateFileW", -1, path);
    return false;
  }
  DWORD written = 0;
  // A short write counts as a failure too, and the report carries the number of bytes that did get
  // written.
  const bool ok =
      WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) != 0 &&
      written == bytes.size();
  if (!ok) ReportWin32Failure("WriteFile", written, path);
  CloseHandle(file);
  return ok;
}

std::u16string FullPath(const std::u16string& path) {
  // The size includes the closing NUL, the later length does not: C:\a.txt gives 9 and then 8. A
  // length of size or more means the result outgrew the buffer between the calls, for instance
  // after a change of the current directory.
  const DWORD size = GetFullPathNameW(Wide(path), 0, nullptr, nullptr);
  if (size == 0) {
    ReportWin32Failure("GetFullPathNameW", 0, path);
    return {};
  }
  std::u16string full(size, u'\0');
  const DWORD length = GetFullPathNameW(Wide(path), size, WideBuffer(full), nullptr);
  if (length == 0 || length >= size) return {};
  full.resize(length);
  return full;
}

bool WriteProfileText(const std::u16string& file, const std::u16string& section,
                      const std::u16string& key, const std::u16string& value) {
  if (WritePrivateProfileStringW(Wide(section), Wide(key), Wide(value), Wide(file)) != 0)
    return true;
  ReportWin32Failure("WritePrivateProfileStringW", 0, file);
  return false;
}

std::u16string ReadProfileText(const std::u16string& file, const std::u16string& section,
                               const std::u16string& key) {
  wchar_t text[260] = {};
  const DWORD length =
      GetPrivateProfileStringW(Wide(section), Wide(key), L"", text, 260, Wide(file));
  // A value that is present but empty reads the same as a missing one.
  return std::u16string(Utf16(text), length);
}

bool AddPrivateFont(const std::u16string& path) {
  // The call returns the number of fonts added, so 0 is the failure.
  if (AddFontResourceExW(Wide(path), FR_PRIVATE, nullptr) != 0) return true;
  ReportWin32Failure("AddFontResourceExW", 0, path);
  return false;
}

// Clean-up tries every staged path, fonts or not: a failure here is expected.
bool RemovePrivateFont(const std::u16string& path) {
  // Removal must pass the same flag as the registration, or Windows does not find the font.
  return RemoveFontResourceExW(Wide(path), FR_PRIVATE, nullptr) != 0;
}

}  // namespace

SystemCalls& System() {
  // The order must follow the fields of SystemCalls. Four entries share one signature, so swapping
  // FileExists and RemoveFile would still compile.
  static SystemCalls calls = {FileExists,     RemoveFile,       CopyFileReplacing, ReadWholeFile,
                              AppendToFile,   FullPath,         WriteProfileText,  ReadProfileText,
                              AddPrivateFont, RemovePrivateFont};
  return calls;
}

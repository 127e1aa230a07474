/*
 * Writes the file through Win32, overwriting an old one; a short write counts as failure, and the
 * handle is closed before either result is returned.
 */
#include <windows.h>

#include "bench_files.h"

bool PutBenchFile(const std::u16string& path, const std::string& bytes) {
  HANDLE file = CreateFileW(reinterpret_cast<const wchar_t*>(path.c_str()), GENERIC_WRITE, 0,
                            nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok =
      WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) != 0 &&
      written == bytes.size();
  CloseHandle(file);
  return ok;
}

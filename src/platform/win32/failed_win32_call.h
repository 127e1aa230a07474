#ifndef OUTPUT_PRINT_PLATFORM_WIN32_FAILED_WIN32_CALL_H
#define OUTPUT_PRINT_PLATFORM_WIN32_FAILED_WIN32_CALL_H

#include <windows.h>

#include <string>

#include "platform/ascii_text.h"
#include "platform/diagnostics.h"

// Reports a failed Win32 call with the error code it left.
inline void ReportWin32Error(const char* call, std::int64_t value, const std::u16string& concerned,
                             DWORD error) {
  ReportFailedCall(
      {call, value, concerned, u"GetLastError " + AsciiToWide(std::to_string(error).c_str())});
}

// The same for a call that just failed: nothing else may run in between.
inline void ReportWin32Failure(const char* call, std::int64_t value,
                               const std::u16string& concerned) {
  ReportWin32Error(call, value, concerned, GetLastError());
}

#endif  // OUTPUT_PRINT_PLATFORM_WIN32_FAILED_WIN32_CALL_H

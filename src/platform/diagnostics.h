#ifndef OUTPUT_PRINT_PLATFORM_DIAGNOSTICS_H
#define OUTPUT_PRINT_PLATFORM_DIAGNOSTICS_H

#include <cstdint>
#include <string>

// A system call (or a call of a suite library) that failed. A result code
// alone loses the cause, so every failure is reported as one line naming
// the call, what it returned and what it concerned.
struct FailedCall {
  const char* call;  // "StartDocW", "ConvertVLBToOTF"
  std::int64_t value;
  // The files, font or document, ", " between several.
  std::u16string concerned;
  // The system's own error code where the call sets one ("GetLastError 5").
  std::u16string error = {};
};

// "StartDocW returned -1 (GetLastError 1801): a.vec"
std::u16string FailedCallLine(const FailedCall& failure);

// On Windows the line goes to the debugger (OutputDebugStringW) and, when the
// environment variable OUTPUT_PRINT_LOG names a file, is appended to it in
// UTF-8; natively it is kept for the tests (native/recorded_diagnostics.h).
void ReportFailedCall(const FailedCall& failure);

#endif  // OUTPUT_PRINT_PLATFORM_DIAGNOSTICS_H

#include <windows.h>

#include "platform/job_lock.h"
#include "platform/win32/failed_win32_call.h"
#include "platform/win32/wide_text.h"

namespace {

// Global\: hosts in other sessions stage in the same directories.
constexpr char16_t kMutexName[] = u"Global\\output_print job";

HANDLE MadeMutex() {
  HANDLE mutex = CreateMutexW(nullptr, FALSE, Wide(kMutexName));
  if (mutex == nullptr) ReportWin32Failure("CreateMutexW", 0, kMutexName);
  return mutex;
}

// Open for the life of the process: the module is never unloaded.
HANDLE Mutex() {
  static HANDLE mutex = MadeMutex();
  return mutex;
}

bool Acquire(std::uint32_t milliseconds) {
  HANDLE mutex = Mutex();
  if (mutex == nullptr) return false;
  // Abandoned: its holder was killed; the staging journal tells what it left.
  const DWORD waited = WaitForSingleObject(mutex, milliseconds);
  if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) return true;
  if (waited == WAIT_FAILED)
    ReportWin32Failure("WaitForSingleObject", static_cast<std::int64_t>(waited), kMutexName);
  else
    ReportFailedCall({"WaitForSingleObject", static_cast<std::int64_t>(waited), kMutexName});
  return false;
}

void Release() { ReleaseMutex(Mutex()); }

}  // namespace

JobLockCalls& JobLock() {
  static JobLockCalls calls = {Acquire, Release};
  return calls;
}

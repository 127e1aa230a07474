#include <chrono>
#include <mutex>

#include "platform/diagnostics.h"
#include "platform/job_lock.h"

namespace {

// The native build has one process to think of.
std::timed_mutex& Lock() {
  static std::timed_mutex lock;
  return lock;
}

// Reported as the Win32 layer reports a wait that timed out.
bool Acquire(std::uint32_t milliseconds) {
  if (Lock().try_lock_for(std::chrono::milliseconds(milliseconds))) return true;
  ReportFailedCall({"WaitForSingleObject", 258, u"Global\\output_print job"});
  return false;
}

void Release() { Lock().unlock(); }

}  // namespace

JobLockCalls& JobLock() {
  static JobLockCalls calls = {Acquire, Release};
  return calls;
}

#ifndef OUTPUT_PRINT_PLATFORM_JOB_LOCK_H
#define OUTPUT_PRINT_PLATFORM_JOB_LOCK_H

#include <cstdint>

// One job at a time on the machine, whichever process runs it: the staging
// directories, the font-building library's INI files and the stamps that
// name staged files are shared by every host. A table, so that a test can
// play another host that holds the lock.
struct JobLockCalls {
  // Waits at most milliseconds for the lock; false (reported) when another
  // job held it all that time or the lock cannot be made. A lock whose
  // holder was killed is taken.
  bool (*acquire)(std::uint32_t milliseconds);
  void (*release)();
};

// The process-wide table: on Windows a named mutex of the whole machine;
// natively a lock of the process.
JobLockCalls& JobLock();

#endif  // OUTPUT_PRINT_PLATFORM_JOB_LOCK_H

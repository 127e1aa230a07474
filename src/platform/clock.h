#ifndef OUTPUT_PRINT_PLATFORM_CLOCK_H
#define OUTPUT_PRINT_PLATFORM_CLOCK_H

#include <cstdint>

// The system clock and the waits of a job, a table so that a test can run
// jobs on a clock of its own that never blocks.
struct ClockCalls {
  // Seconds since 1970-01-01 00:00 UTC.
  std::int64_t (*now)();
  // Blocks the calling thread for one second.
  void (*waitOneSecond)();
  // Blocks the calling thread until now() is past second, one second at the
  // most (a clock set back holds nobody longer than waitOneSecond).
  void (*waitUntilAfter)(std::int64_t second);
};

// The process-wide table, filled with the real clock.
ClockCalls& Clock();

#endif  // OUTPUT_PRINT_PLATFORM_CLOCK_H

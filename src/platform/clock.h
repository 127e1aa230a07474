#ifndef OUTPUT_PRINT_PLATFORM_CLOCK_H
#define OUTPUT_PRINT_PLATFORM_CLOCK_H

#include <cstdint>

// The system clock and the one wait of a job, a table so that a test can run
// jobs on a clock of its own that never blocks.
struct ClockCalls {
  // Seconds since 1970-01-01 00:00 UTC.
  std::int64_t (*now)();
  // Blocks the calling thread for one second.
  void (*waitOneSecond)();
};

// The process-wide table, filled with the real clock.
ClockCalls& Clock();

#endif  // OUTPUT_PRINT_PLATFORM_CLOCK_H

#ifndef OUTPUT_PRINT_KXOP_PDF_INSTANT_CLOCK_H
#define OUTPUT_PRINT_KXOP_PDF_INSTANT_CLOCK_H

#include <cstdint>

#include "platform/clock.h"

// The job's clock without its waits: a job waits a second before each font
// build so that each build gets a time stamp of its own; here a wait moves
// the clock on at once, so stamps stay unique and run ahead of the real
// time by the waits. Installed while it lives.
class InstantClock {
 public:
  InstantClock();
  InstantClock(const InstantClock&) = delete;
  InstantClock& operator=(const InstantClock&) = delete;
  ~InstantClock();

 private:
  ClockCalls saved_;
};

#endif  // OUTPUT_PRINT_KXOP_PDF_INSTANT_CLOCK_H

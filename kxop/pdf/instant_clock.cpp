#include "instant_clock.h"

namespace {

ClockCalls real;
std::int64_t ahead = 0;  // seconds the waits moved the clock on

std::int64_t Now() { return real.now() + ahead; }
void WaitOneSecond() { ++ahead; }
// A real wait lasts one second at the most.
void WaitUntilAfter(std::int64_t second) {
  if (Now() <= second) ++ahead;
}

}  // namespace

InstantClock::InstantClock() : saved_(Clock()) {
  real = saved_;
  Clock() = {Now, WaitOneSecond, WaitUntilAfter};
}

InstantClock::~InstantClock() { Clock() = saved_; }

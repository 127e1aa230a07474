// One clock for every build: the standard library has all it needs.
#include <chrono>
#include <thread>

#include "platform/clock.h"

namespace {

std::int64_t SecondsSinceEpoch() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void SleepOneSecond() { std::this_thread::sleep_for(std::chrono::seconds(1)); }

}  // namespace

ClockCalls& Clock() {
  static ClockCalls calls = {SecondsSinceEpoch, SleepOneSecond};
  return calls;
}

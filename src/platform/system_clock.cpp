// One clock for every build: the standard library has all it needs.
#include <algorithm>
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

void SleepUntilAfter(std::int64_t second) {
  using std::chrono::nanoseconds;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  const auto next = std::chrono::system_clock::time_point(std::chrono::seconds(second + 1));
  // A sleep may end a little before the system clock shows the new second.
  while (SecondsSinceEpoch() <= second) {
    const auto left = std::min(
        std::chrono::duration_cast<nanoseconds>(next - std::chrono::system_clock::now()),
        std::chrono::duration_cast<nanoseconds>(deadline - std::chrono::steady_clock::now()));
    if (left <= nanoseconds::zero()) return;
    std::this_thread::sleep_for(std::max(left, nanoseconds(std::chrono::milliseconds(1))));
  }
}

}  // namespace

ClockCalls& Clock() {
  static ClockCalls calls = {SecondsSinceEpoch, SleepOneSecond, SleepUntilAfter};
  return calls;
}

/*
 * Takes stamps from the platform clock and turns them into a number for names or a local time for
 * captions.
 */
#include "job/time_stamp.h"

#include <ctime>

#include "platform/ascii_text.h"
#include "platform/clock.h"

TimeStamp CurrentTimeStamp() { return Clock().now(); }

TimeStamp BuildStamps::Next() {
  if (any_)
    Clock().waitUntilAfter(last_);
  else
    Clock().waitOneSecond();
  any_ = true;
  // Read after the wait, so the stamp is the second in which the build really starts.
  last_ = Clock().now();
  return last_;
}

std::u16string StampNumberText(TimeStamp stamp) {
  // Cut to 32 bits first: long is 64 bits on the native build.
  const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(stamp));
  // For example, 2147483648 becomes "-2147483648".
  return AsciiToWide(std::to_string(low).c_str());
}

std::u16string TimeStampText(TimeStamp stamp) {
  const auto time = static_cast<std::time_t>(stamp);
  const std::tm* local = std::localtime(&time);
  // A time that cannot be converted gives empty text.
  if (local == nullptr) return {};
  char text[128];
  const std::size_t length = std::strftime(text, sizeof text, " %Y-%m-%d %H:%M:%S", local);
  return AsciiToWide(std::string(text, length).c_str());
}

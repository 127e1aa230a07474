/*
 * Builds the one-line report of a failed call, leaving out the bracketed error part when none was
 * recorded.
 */
#include "platform/diagnostics.h"

#include "platform/ascii_text.h"

std::u16string FailedCallLine(const FailedCall& failure) {
  std::u16string line = AsciiToWide(failure.call) + u" returned " +
                        AsciiToWide(std::to_string(failure.value).c_str());
  if (!failure.error.empty()) line += u" (" + failure.error + u")";
  return line + u": " + failure.concerned;
}

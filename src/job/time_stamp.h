#ifndef OUTPUT_PRINT_JOB_TIME_STAMP_H
#define OUTPUT_PRINT_JOB_TIME_STAMP_H

#include <cstdint>
#include <string>

// Seconds since 1970-01-01 00:00 UTC.
using TimeStamp = std::int64_t;

// Blocks the calling thread for one second, so that successive builds get
// different stamps; both go through the platform's clock table.
void WaitOneSecond();

// The system clock now.
TimeStamp CurrentTimeStamp();

// The low 32 bits of stamp as a signed decimal number: the staged files' base
// name and the built font's face name.
std::u16string StampNumberText(TimeStamp stamp);

// " %Y-%m-%d %H:%M:%S" of stamp in local time, for captions.
std::u16string TimeStampText(TimeStamp stamp);

#endif  // OUTPUT_PRINT_JOB_TIME_STAMP_H

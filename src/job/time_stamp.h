#ifndef OUTPUT_PRINT_JOB_TIME_STAMP_H
#define OUTPUT_PRINT_JOB_TIME_STAMP_H

#include <cstdint>
#include <string>

// Seconds since 1970-01-01 00:00 UTC.
using TimeStamp = std::int64_t;

// The system clock now, through the platform's clock table.
TimeStamp CurrentTimeStamp();

// The stamps of one job's builds, each of a second of its own, since a
// stamp names the build's staged files and its font. The first build waits
// one second, so that its stamp is apart from any the process took before
// the job; every later one waits only until the clock's second has moved
// past the stamp before it, which the work in between may already have done.
class BuildStamps {
 public:
  // Waits as above, then takes the stamp of the next build.
  TimeStamp Next();

 private:
  bool any_ = false;
  TimeStamp last_ = 0;
};

// The low 32 bits of stamp as a signed decimal number: the staged files' base
// name and the built font's face name.
std::u16string StampNumberText(TimeStamp stamp);

// " %Y-%m-%d %H:%M:%S" of stamp in local time, for captions.
std::u16string TimeStampText(TimeStamp stamp);

#endif  // OUTPUT_PRINT_JOB_TIME_STAMP_H

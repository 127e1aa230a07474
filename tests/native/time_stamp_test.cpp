/*
 * Checks that a stamp's number text keeps the low 32 bits as a signed value and that its date text
 * gives local time.
 */
#include "job/time_stamp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

TEST(TimeStamp, NumberTextIsTheLow32BitsSigned) {
  // 4294967296 + 5 is 2^32 + 5, so dropping the upper bits leaves 5.
  const std::pair<TimeStamp, std::u16string> cases[] = {
      {1528303943, u"1528303943"},  {0, u"0"},           {2147483647, u"2147483647"},
      {2147483648, u"-2147483648"}, {4294967295, u"-1"}, {4294967296 + 5, u"5"},
  };
  for (const auto& [stamp, text] : cases) EXPECT_EQ(StampNumberText(stamp), text) << stamp;
}

TEST(TimeStamp, TextIsLocalTimeAfterABlank) {
  std::tm local = {};
  local.tm_year = 2018 - 1900;
  local.tm_mon = 5;
  local.tm_mday = 6;
  local.tm_hour = 16;
  local.tm_min = 52;
  local.tm_sec = 23;
  // -1 lets mktime work out daylight saving itself, so the hour stays 16.
  local.tm_isdst = -1;
  const TimeStamp stamp = std::mktime(&local);
  EXPECT_EQ(TimeStampText(stamp), u" 2018-06-06 16:52:23");
}

}  // namespace

/*
 * Checks the builders of job captions: splitting a prefix off a file name, and the title, subtitle
 * and column caption made from names and counts.
 */
#include "job/job_captions.h"

#include <gtest/gtest.h>

#include "job/name_prefix.h"
#include "recording_surface.h"

namespace {

TEST(SplitNamePrefix, SplitsAtTheLastAt) {
  struct Case {
    std::u16string name, display, prefixAfter;
  };
  const Case cases[] = {
      {u"a@b@c.vec", u"c.vec", u"a@b"},
      {u"@c.vec", u"c.vec", u"old"},  // nothing before the "@": prefix kept
      {u"c.vec", u"c.vec", u"old"},
      {u"p@", u"", u"p"},
  };
  for (const Case& c : cases) {
    // Both outputs start filled, which shows that display is replaced in every case while prefix
    // stays when nothing stands before the "@".
    std::u16string display = u"stale", prefix = u"old";
    SplitNamePrefix(c.name, display, prefix);
    EXPECT_EQ(Utf8(display), Utf8(c.display)) << Utf8(c.name);
    EXPECT_EQ(Utf8(prefix), Utf8(c.prefixAfter)) << Utf8(c.name);
  }
}

TEST(JobCaptions, MultiContrastTitleCountsOnlyPositiveCounts) {
  EXPECT_EQ(Utf8(MultiContrastTitle(0)), "墨岚字库-查库样张");
  EXPECT_EQ(Utf8(MultiContrastTitle(-3)), "墨岚字库-查库样张");
  EXPECT_EQ(Utf8(MultiContrastTitle(12)), "墨岚字库-查库样张(12)");
}

TEST(JobCaptions, MultiContrastSubtitleNamesReferenceFontsAndPrefix) {
  // An empty reference name gives 砚秀, and the "@" stays even with an empty prefix.
  EXPECT_EQ(Utf8(MultiContrastSubtitle(u"", {}, {u"a.vec", u"b.vec"}, u"p")),
            "砚秀 a.vec b.vec @p");
  EXPECT_EQ(Utf8(MultiContrastSubtitle(u"宋体", {u"甲", u"乙"}, {u"a.vec"}, u"")), "宋体 甲 乙 @");
}

TEST(JobCaptions, ContrastColumnCaptionNumbersEveryColumn) {
  // There is one more column than names: the last gets its number only.
  EXPECT_EQ(Utf8(ContrastColumnCaption({u"墨岚砚秀"})), ":  第1列墨岚砚秀  第2列");
  EXPECT_EQ(Utf8(ContrastColumnCaption({u"r.ttf", u"x.vec", u"y.vec"})),
            ":  第1列r.ttf  第2列x.vec  第3列y.vec  第4列");
}

}  // namespace

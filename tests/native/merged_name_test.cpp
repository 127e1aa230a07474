#include "job/merged_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::u16string Merge(const std::vector<std::u16string>& names) {
  std::u16string merged;
  std::u16string first;
  for (const std::u16string& name : names) AppendToMergedName(merged, first, name);
  return merged;
}

TEST(MergedName, ComposesFromTheFirstNameAndDistinctTails) {
  const std::pair<std::vector<std::u16string>, std::u16string> cases[] = {
      {{u"a_01.vec"}, u"a_01.vec"},
      {{u"a_01.vec", u"a_02.vec", u"a_03.vec"}, u"a_01\u30012\u30013.vec"},
      {{u"p@x.vec", u"p@y.vec"}, u"p@x\u3001y.vec"},
      {{u"a.vec", u"b.bec"}, u"a.vec\u3001b.bec"},
      {{u"ab", u"ac"}, u"ab\u3001c"},
      // Text equal to the extension is removed wherever it stands.
      {{u"x.vec.vec", u"y.vec"}, u"x\u3001y.vec"},
      // A name inside the first one is shown whole; an empty one adds only the mark.
      {{u"a.vec", u"a.vec"}, u"a\u3001a.vec"},
      {{u"a.vec", u""}, u"a.vec\u3001"},
  };
  for (const auto& [names, merged] : cases) {
    EXPECT_EQ(Merge(names), merged) << std::string(merged.begin(), merged.end());
  }
}

}  // namespace

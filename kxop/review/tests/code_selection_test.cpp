/*
 * Text arguments are parsed into selections of codes, which are then probed at their bounds and
 * just beyond them. A refused text must give no selection and a message that quotes the text and
 * says what is wrong with it. A selection can also be built straight from a list of codes, with no
 * text to parse.
 */
#include "code_selection.h"

#include <gtest/gtest.h>

namespace {

// The glyph maker's own code arguments, one argument.
TEST(CodeSelection, RangesAllAndWhatIsRefused) {
  // Both ends of a range belong to it, and items may overlap and come in any order: 4E10-4E20,
  // 4E00-4E15 and 4E21 together hold 4E00 to 4E21, but neither 4DFF nor 4E22.
  const struct {
    const char* text;
    const char* error;  // empty: accepted
    std::vector<uint32_t> inside, outside;
  } cases[] = {
      {"all", "", {0, 0x4E00, 0x10FFFF}, {}},
      {"ALL", "", {0x4E00}, {}},
      {"4E2D", "", {0x4E2D}, {0x4E2C, 0x4E2E}},
      {"U+4e2d", "", {0x4E2D}, {0x4E2C}},
      {"4E00-4FFF,3000-303F",
       "",
       {0x4E00, 0x4F00, 0x4FFF, 0x3000, 0x303F},
       {0x4DFF, 0x5000, 0x2FFF, 0x3040}},
      {"4E10-4E20,4E00-4E15,4E21", "", {0x4E00, 0x4E15, 0x4E16, 0x4E20, 0x4E21}, {0x4DFF, 0x4E22}},
      {"10FFFF", "", {0x10FFFF}, {0x10FFFE}},
      {"4E00,", "bad codes \"4E00,\": an empty item (a comma too many)", {}, {}},
      {"4FFF-4E00", "bad codes \"4FFF-4E00\": the range 4FFF-4E00 runs backwards", {}, {}},
      {"110000", "bad codes \"110000\": 110000 is above U+10FFFF", {}, {}},
      {"codes.txt", "bad codes \"codes.txt\": codes.txt is not a hexadecimal code", {}, {}},
      {"4E2D=20000", "bad codes \"4E2D=20000\": a code cannot stand for another here", {}, {}},
  };
  for (const auto& c : cases) {
    std::string error;
    const std::optional<CodeSelection> selection = CodeSelection::Parse(c.text, error);
    EXPECT_EQ(error, c.error) << c.text;
    ASSERT_EQ(selection.has_value(), std::string(c.error).empty()) << c.text;
    if (!selection) continue;
    for (uint32_t code : c.inside)
      EXPECT_TRUE(selection->Contains(code)) << c.text << ' ' << std::hex << code;
    for (uint32_t code : c.outside)
      EXPECT_FALSE(selection->Contains(code)) << c.text << ' ' << std::hex << code;
  }
}

TEST(CodeSelection, OfCodesHoldsExactlyThem) {
  const CodeSelection selection = CodeSelection::Of({0x6587, 0x4E2D, 0x4E2E, 0x4E2D});
  for (uint32_t code : {0x4E2D, 0x4E2E, 0x6587})
    EXPECT_TRUE(selection.Contains(code)) << std::hex << code;
  // Apart from 0, these lie one code outside the run 4E2D-4E2E or the single 6587, so a bound off
  // by one shows.
  for (uint32_t code : {0x4E2C, 0x4E2F, 0x6586, 0x6588, 0})
    EXPECT_FALSE(selection.Contains(code)) << std::hex << code;
  // An empty list selects nothing; it does not stand for every code.
  EXPECT_FALSE(CodeSelection::Of({}).Contains(0x4E00));
}

}  // namespace

/*
 * Checks the three code tables that LibraryRepertoire returns for types 0, 1 and 2. Type 0 is
 * compared with a list built independently through iconv and then serves as the reference for the
 * middle of type 2. Type 2 in turn is the reference for type 1, so a wrong type 0 table can make
 * the later tests fail as well.
 */
#include "sheets/library_repertoires.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <set>

namespace {

// The hanzi of GB 2312 (rows 16 to 87) in code order, from the system's own
// GB 2312 converter.
CodeList Gb2312HanziFromIconv() {
  CodeList codes;
  iconv_t converter = iconv_open("UTF-32LE", "GB2312");
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    ADD_FAILURE() << "iconv has no GB2312 converter";
    return codes;
  }
  // 72 rows of 94 cells are 6768 positions; five of them hold no character, which leaves the 6763
  // hanzi expected below.
  for (int row = 16; row <= 87; ++row) {
    for (int cell = 1; cell <= 94; ++cell) {
      // Each byte is 0xA0 plus the row or cell: row 16, cell 1 becomes B0 A1, which converts to
      // U+554A.
      char in[2] = {static_cast<char>(0xA0 + row), static_cast<char>(0xA0 + cell)};
      unsigned char out[4] = {};
      char* inPtr = in;
      char* outPtr = reinterpret_cast<char*>(out);
      std::size_t inLeft = 2;
      std::size_t outLeft = 4;
      // A return of 0 with the output full means one exact conversion, so an unassigned cell adds
      // nothing. The cast keeps the top byte from being shifted into the sign bit of an int.
      if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) == 0 && outLeft == 0)
        codes.push_back(out[0] | out[1] << 8 | out[2] << 16 |
                        static_cast<std::uint32_t>(out[3]) << 24);
      // Returns the converter to its initial state, so that a failed cell can't affect the next
      // one.
      iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(converter);
  return codes;
}

TEST(LibraryRepertoires, TypeZeroIsGb2312InCodeOrder) {
  const CodeList& table = LibraryRepertoire(0);
  ASSERT_EQ(table.size(), 6763u);
  EXPECT_EQ(table, Gb2312HanziFromIconv());
  EXPECT_EQ(CodeList(table.begin(), table.begin() + 4), CodeList({0x554A, 0x963F, 0x57C3, 0x6328}));
  EXPECT_EQ(CodeList(table.end() - 3, table.end()), CodeList({0x9F3D, 0x9F3E, 0x9F44}));
}

TEST(LibraryRepertoires, TypeTwoRunsEnclosedThenAllGb2312ThenOthersAscending) {
  const CodeList& table = LibraryRepertoire(2);
  ASSERT_EQ(table.size(), 7075u);
  const CodeList enclosed(table.begin(), table.begin() + 12);
  EXPECT_EQ(enclosed, CodeList({0x3220, 0x3221, 0x3222, 0x3223, 0x3224, 0x3225, 0x3226, 0x3227,
                                0x3228, 0x3229, 0x3231, 0x32A3}));
  // The middle run: its own order, given at the start, then GB 2312's.
  CodeList middle(table.begin() + 12, table.begin() + 12 + 6763);
  EXPECT_EQ(CodeList(middle.begin(), middle.begin() + 4),
            CodeList({0x4E00, 0x95E9, 0x4E28, 0x4E66}));
  EXPECT_EQ(middle[47], 0x780Cu);
  EXPECT_EQ(middle[48], 0x554Au);  // the first of GB 2312 not given above
  EXPECT_EQ(middle.back(), 0x9F44u);
  // Sorting both lists leaves order out of the comparison, while a missing or doubled code would
  // still show.
  std::sort(middle.begin(), middle.end());
  CodeList gb2312 = LibraryRepertoire(0);
  std::sort(gb2312.begin(), gb2312.end());
  EXPECT_EQ(middle, gb2312);
  // 12 + 6763 + 300 = 7075, so these are all the codes after the middle run.
  const CodeList others(table.end() - 300, table.end());
  EXPECT_TRUE(std::is_sorted(others.begin(), others.end()));
  EXPECT_EQ(others.front(), 0x4E04u);
  EXPECT_EQ(others.back(), 0x9FA2u);
  for (std::uint32_t code : others)
    EXPECT_FALSE(std::binary_search(gb2312.begin(), gb2312.end(), code)) << std::hex << code;
}

TEST(LibraryRepertoires, TypeOneIsTypeTwoAscendingWithoutTheLeftOutCodes) {
  const CodeList& table = LibraryRepertoire(1);
  ASSERT_EQ(table.size(), 7016u);
  EXPECT_EQ(table.front(), 0x3220u);
  EXPECT_EQ(table.back(), 0x9FA2u);
  // No neighbours with left >= right means strictly rising codes without duplicates; the binary
  // searches below need that order.
  EXPECT_TRUE(std::adjacent_find(table.begin(), table.end(), std::greater_equal<>()) ==
              table.end());
  const std::set<std::uint32_t> extended(LibraryRepertoire(2).begin(), LibraryRepertoire(2).end());
  for (std::uint32_t code : table) EXPECT_EQ(extended.count(code), 1u) << std::hex << code;
  // Left out: GB 2312 hanzi and others alike.
  for (std::uint32_t code : {0x4E0Cu, 0x4E21u, 0x56E7u, 0x98DEu, 0x9AD9u, 0x9F9Fu})
    EXPECT_FALSE(std::binary_search(table.begin(), table.end(), code)) << std::hex << code;
}

}  // namespace

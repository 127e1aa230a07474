#include "entry/printer_state.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(PrinterState, StatusBitsMapInTheOrderOfTheirNames) {
  const std::pair<std::uint32_t, ResultCode> cases[] = {
      {0, 0},
      {0x00000200, 69},               // busy
      {0x00000200 | 0x00000400, 69},  // busy is tested before printing
      {0x00000080 | 0x00000008, 77},  // offline before paper jam
      {0x00400000, 70},
      {0x00000002, 71},
      {0x00000001, 84},
      {0x01000000, 86},
      {0x00000400, 87},
      {0x00800000, 89},  // server unknown
      {0x02000000, 89},  // a bit without a name
      {0x00020000, 90},
      {0x00100000, 91},
      {0x00010000, 93},
      {0x00010000 | 0x00000010, 82},
  };
  for (const auto& [status, code] : cases)
    EXPECT_EQ(ResultOfPrinterStatus(status), code) << std::hex << "status 0x" << status;
}

TEST(PrinterState, EveryNamedBitHasItsOwnCode) {
  // 25 bits, codes 69..93 once each.
  std::set<ResultCode> codes;
  for (int bit = 0; bit < 32; ++bit) {
    const ResultCode code = ResultOfPrinterStatus(1u << bit);
    if (code != 89) codes.insert(code);
  }
  EXPECT_EQ(codes.size(), 24u);  // 89 is shared by server-unknown and unnamed bits
  EXPECT_EQ(*codes.begin(), 69);
  EXPECT_EQ(*codes.rbegin(), 93);
}

}  // namespace

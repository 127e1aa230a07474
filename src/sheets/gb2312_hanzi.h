#ifndef OUTPUT_PRINT_SHEETS_GB2312_HANZI_H
#define OUTPUT_PRINT_SHEETS_GB2312_HANZI_H

#include <cstddef>
#include <cstdint>

// The hanzi of GB 2312 (levels 1 and 2, rows 16 to 87) in GB 2312 code order.
constexpr std::size_t kGb2312HanziCount = 6763;
extern const std::uint32_t kGb2312Hanzi[kGb2312HanziCount];

#endif  // OUTPUT_PRINT_SHEETS_GB2312_HANZI_H

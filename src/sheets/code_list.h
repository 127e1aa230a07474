#ifndef OUTPUT_PRINT_SHEETS_CODE_LIST_H
#define OUTPUT_PRINT_SHEETS_CODE_LIST_H

#include <cstdint>
#include <vector>

// Unicode code points in the order given; duplicates allowed.
using CodeList = std::vector<std::uint32_t>;

// Fonts built by a job carry their glyphs here: entry i of a code list sits at
// kIndexCodeBase + i.
constexpr std::uint32_t kIndexCodeBase = 0x4E00;

#endif  // OUTPUT_PRINT_SHEETS_CODE_LIST_H

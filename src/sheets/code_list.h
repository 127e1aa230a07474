#ifndef OUTPUT_PRINT_SHEETS_CODE_LIST_H
#define OUTPUT_PRINT_SHEETS_CODE_LIST_H

#include <cstddef>
#include <cstdint>
#include <vector>

// Unicode code points in the order given; duplicates allowed.
using CodeList = std::vector<std::uint32_t>;

// Fonts built by a job carry their glyphs here: entry i of a code list sits at
// kIndexCodeBase + i.
constexpr std::uint32_t kIndexCodeBase = 0x4E00;
// Index codes end below the surrogates, which no font can map, and stay in
// the 16 bits of plain GDI text: a font built by a job holds at most this
// many glyphs at index codes.
constexpr std::size_t kIndexCodeCount = 0xD800 - kIndexCodeBase;

#endif  // OUTPUT_PRINT_SHEETS_CODE_LIST_H

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "coverage.h"
#include "glyph_comparison.h"

namespace review {

// Up to `shown` codes in hexadecimal, then how many more there are:
// "4E00 4E01 4E03 (and 17 more)".
std::string firstCodes(const std::vector<uint32_t>& codes, size_t shown = 20);

// The summary of a comparison, a line each: codes only in OLD, only in NEW,
// changed, unchanged, and those that could not be compared.
std::string changesSummary(const Comparison& comparison);

// "gb2312: 6760 of 6763 codes mapped, 3 missing: 4E00 ..."
std::string coverageLine(const std::string& name, const Coverage& coverage);

}  // namespace review

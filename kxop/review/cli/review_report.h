#ifndef OUTPUT_PRINT_KXOP_REVIEW_CLI_REVIEW_REPORT_H
#define OUTPUT_PRINT_KXOP_REVIEW_CLI_REVIEW_REPORT_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "coverage.h"
#include "glyph_comparison.h"

// Up to `shown` codes in hexadecimal, then how many more there are:
// "4E00 4E01 4E03 (and 17 more)".
std::string FirstCodes(const std::vector<uint32_t>& codes, size_t shown = 20);

// What changed at a code and by how much: "outline, 20.0 units, 1.25‰",
// "metrics: advance 1000 → 1040", "swapped with 4E01, 310.0 units, 95.10‰".
std::string ChangeText(const ChangedGlyph& glyph);

// Of a code only in NEW: "added", or "added, moved from 4E01".
std::string AddedText(const Comparison& comparison, uint32_t code);

// The summary of a comparison, a line each: codes only in OLD, only in NEW,
// changed, unchanged, and those that could not be compared; then a line per
// code that changed, was added or removed ("4E2D: outline, ..."), the
// changed ones in the comparison's order, then the added and the removed
// ones.
std::string ChangesSummary(const Comparison& comparison);

// "gb2312: 6760 of 6763 codes mapped, 3 missing: 4E00 ..."
std::string CoverageLine(const std::string& name, const Coverage& coverage);

#endif  // OUTPUT_PRINT_KXOP_REVIEW_CLI_REVIEW_REPORT_H

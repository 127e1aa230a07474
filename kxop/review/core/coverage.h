#ifndef OUTPUT_PRINT_KXOP_REVIEW_CORE_COVERAGE_H
#define OUTPUT_PRINT_KXOP_REVIEW_CORE_COVERAGE_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A list of codes a font is meant to hold.
struct Repertoire {
  std::string name;
  std::vector<uint32_t> codes;
};

// The library sheet's own repertoires, by the names "gb2312" (the 6763
// GB 2312 hanzi), "7016" and "7075" (the ascending and the extended one).
const std::vector<Repertoire>& BuiltInRepertoires();
const Repertoire* BuiltInRepertoire(const std::string& name);

struct Coverage {
  size_t codes = 0;               // of the repertoire, each counted once
  size_t mapped = 0;              // of them, those the font maps
  std::vector<uint32_t> missing;  // the others, in repertoire order
  std::vector<uint32_t> present;  // the mapped ones, in repertoire order
};

// mappedCodes ascending, as GlyphVersion::codes() gives them.
Coverage CoverageOf(const std::vector<uint32_t>& mappedCodes,
                    const std::vector<uint32_t>& repertoire);

#endif  // OUTPUT_PRINT_KXOP_REVIEW_CORE_COVERAGE_H

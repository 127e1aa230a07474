/*
 * Measures how much of a repertoire a font maps. The built-in repertoires are made on first use
 * and kept until the program ends, so a pointer from BuiltInRepertoire stays good; an unknown name
 * gives null.
 */
#include "coverage.h"

#include <algorithm>
#include <unordered_set>

#include "sheets/library_repertoires.h"

const std::vector<Repertoire>& BuiltInRepertoires() {
  // The library types of the library sheet.
  static const std::vector<Repertoire> repertoires{
      {"gb2312", LibraryRepertoire(0)},
      {"7016", LibraryRepertoire(1)},
      {"7075", LibraryRepertoire(2)},
  };
  return repertoires;
}

const Repertoire* BuiltInRepertoire(const std::string& name) {
  for (const Repertoire& repertoire : BuiltInRepertoires()) {
    if (repertoire.name == name) return &repertoire;
  }
  return nullptr;
}

Coverage CoverageOf(const std::vector<uint32_t>& mappedCodes,
                    const std::vector<uint32_t>& repertoire) {
  Coverage coverage;
  std::unordered_set<uint32_t> seen;
  for (uint32_t code : repertoire) {
    // Skips repeats, so that codes is the sum of present and missing and mapped is the size of
    // present.
    if (!seen.insert(code).second) continue;
    ++coverage.codes;
    if (std::binary_search(mappedCodes.begin(), mappedCodes.end(), code)) {
      ++coverage.mapped;
      coverage.present.push_back(code);
    } else {
      coverage.missing.push_back(code);
    }
  }
  return coverage;
}

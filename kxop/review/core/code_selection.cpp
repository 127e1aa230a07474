/*
 * Keeps a selection as sorted, disjoint ranges so that Contains can find a code by binary search.
 * Parse passes its codes to Of, and Of sends them through Merged, which sets up the order that
 * search relies on. A selection of every code holds no ranges and is told by its flag alone.
 */
#include "code_selection.h"

#include <algorithm>
#include <iterator>

#include "code_arguments.h"

namespace {

// Sorted, with touching or overlapping ranges merged.
std::vector<std::pair<uint32_t, uint32_t>> Merged(
    std::vector<std::pair<uint32_t, uint32_t>> ranges) {
  std::sort(ranges.begin(), ranges.end());
  std::vector<std::pair<uint32_t, uint32_t>> out;
  for (const auto& range : ranges) {
    // Thanks to the sort only the last range can touch this one: 4E00 and 4E01 join into
    // 4E00-4E01.
    if (!out.empty() && range.first <= out.back().second + 1) {
      out.back().second = std::max(out.back().second, range.second);
    } else {
      out.push_back(range);
    }
  }
  return out;
}

}  // namespace

CodeSelection CodeSelection::Of(const std::vector<uint32_t>& codes) {
  CodeSelection selection;
  // Cleared even for an empty list, which then selects nothing rather than everything.
  selection.all_ = false;
  std::vector<std::pair<uint32_t, uint32_t>> ranges;
  for (uint32_t code : codes) ranges.emplace_back(code, code);
  selection.ranges_ = Merged(std::move(ranges));
  return selection;
}

std::optional<CodeSelection> CodeSelection::Parse(const std::string& text, std::string& error) {
  const glyph_maker::ParsedCodes parsed = glyph_maker::parseCodeArguments({text});
  if (!parsed.selection) {
    error = parsed.error;
    return std::nullopt;
  }
  if (parsed.selection->all) return CodeSelection();
  std::vector<uint32_t> codes;
  for (const glyph_maker::CodeRequest& request : parsed.selection->requests) {
    if (request.sourceCode != request.code) {
      error = "bad codes \"" + text + "\": a code cannot stand for another here";
      return std::nullopt;
    }
    codes.push_back(request.code);
  }
  return Of(codes);
}

bool CodeSelection::Contains(uint32_t code) const {
  if (all_) return true;
  // UINT32_MAX sorts the key behind ranges that start at code itself, so the range before the
  // result is the last one starting at or below code.
  const auto after =
      std::upper_bound(ranges_.begin(), ranges_.end(), std::make_pair(code, UINT32_MAX));
  return after != ranges_.begin() && std::prev(after)->second >= code;
}

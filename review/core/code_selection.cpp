/*
 * Holds a set of codes either as everything, marked by all_, or as sorted ranges. Both ways of
 * building the ranges pass them through merged, and contains relies on that form to answer with
 * one binary search.
 */
#include "code_selection.h"

#include "code_arguments.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace review {

namespace {

// Sorted, with touching or overlapping ranges merged.
std::vector<std::pair<uint32_t, uint32_t>> merged(std::vector<std::pair<uint32_t, uint32_t>> ranges) {
    std::sort(ranges.begin(), ranges.end());
    std::vector<std::pair<uint32_t, uint32_t>> out;
    for (const auto& range : ranges) {
        // The starts are in order, so a range can only join the last one kept; 1-3, 4-6 and 9-9
        // become 1-6 and 9-9.
        if (!out.empty() && range.first <= out.back().second + 1) {
            out.back().second = std::max(out.back().second, range.second);
        } else {
            out.push_back(range);
        }
    }
    return out;
}

}  // namespace

CodeSelection CodeSelection::of(const std::vector<uint32_t>& codes) {
    CodeSelection selection;
    selection.all_ = false;
    std::vector<std::pair<uint32_t, uint32_t>> ranges;
    for (uint32_t code : codes) ranges.emplace_back(code, code);
    selection.ranges_ = merged(std::move(ranges));
    return selection;
}

std::optional<CodeSelection> CodeSelection::parse(const std::string& text) {
    if (text == "all") return CodeSelection();
    std::vector<std::pair<uint32_t, uint32_t>> ranges;
    std::istringstream parts(text);
    std::string part;
    while (std::getline(parts, part, ',')) {
        const size_t dash = part.find('-');
        const std::optional<uint32_t> first = glyph_maker::parseCode(part.substr(0, dash));
        const std::optional<uint32_t> last = dash == std::string::npos ? first : glyph_maker::parseCode(part.substr(dash + 1));
        if (!first || !last || *last < *first) return std::nullopt;
        ranges.emplace_back(*first, *last);
    }
    // getline yields no empty part after a final comma, so that case is tested here;
    // ranges.empty() goes first because back() needs a non-empty text.
    if (ranges.empty() || text.back() == ',') return std::nullopt;
    CodeSelection selection;
    selection.all_ = false;
    selection.ranges_ = merged(std::move(ranges));
    return selection;
}

bool CodeSelection::contains(uint32_t code) const {
    if (all_) return true;
    // Finds the first range that starts after code, then looks at the one before it. With 1-6 and
    // 9-9, code 7 finds 9-9, steps back to 1-6 and fails since 6 < 7.
    const auto after = std::upper_bound(ranges_.begin(), ranges_.end(), std::make_pair(code, UINT32_MAX));
    return after != ranges_.begin() && std::prev(after)->second >= code;
}

}  // namespace review

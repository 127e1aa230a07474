#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace glyph_maker {

// "U+4E2D": at least four hexadecimal digits.
std::string codeText(uint32_t code);

// The first `shown` codes, and how many there are when that is more:
// "U+0041, U+0042, ... (the first 20 of 25)".
std::string codeListText(const std::vector<uint32_t>& codes, size_t shown = 20);

}  // namespace glyph_maker

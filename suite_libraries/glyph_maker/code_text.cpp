/*
 * Formats codes for messages, singly or as a list cut off after a given number of entries.
 */
#include "code_text.h"

#include <algorithm>
#include <cstdio>

namespace glyph_maker {

std::string codeText(uint32_t code) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code));
    return text;
}

std::string codeListText(const std::vector<uint32_t>& codes, size_t shown) {
    std::string text;
    // An empty list gives an empty text; exactly `shown` codes are listed in full, without a
    // count.
    for (size_t i = 0; i < std::min(shown, codes.size()); ++i) {
        if (i > 0) text += ", ";
        text += codeText(codes[i]);
    }
    if (codes.size() > shown) {
        text += ", ... (the first " + std::to_string(shown) + " of " + std::to_string(codes.size()) + ")";
    }
    return text;
}

}  // namespace glyph_maker

/*
 * Decodes ANSI text to a wide path in two passes, one measuring and one writing.
 */
#include <windows.h>

#include <string>

#include "ansi_path.h"

namespace suite {

std::filesystem::path pathFromAnsi(const char* text) {
    if (text == nullptr) return {};
    const int length = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
    if (length <= 0) return {};
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, text, -1, wide.data(), length);
    // The length includes the terminator: "abc" measures 4 and is cut to 3.
    wide.resize(static_cast<size_t>(length - 1));
    return std::filesystem::path(wide);
}

}  // namespace suite

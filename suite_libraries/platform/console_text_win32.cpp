#include <windows.h>

#include "console_text.h"

namespace suite {

// path::string() gives UTF-8 on Windows, which the console shows as mojibake.
std::string consoleText(const std::filesystem::path& path) {
    const std::wstring& wide = path.native();
    UINT codePage = GetConsoleOutputCP();
    if (codePage == 0) codePage = GetACP();  // output to a pipe or file, no console
    const int wideLength = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(codePage, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return {};
    std::string text(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), wideLength, text.data(), length, nullptr, nullptr);
    return text;
}

}  // namespace suite

#pragma once

#include <filesystem>

namespace suite {

// A path the suite hands over as a narrow string in the ANSI code page.
// Null or unconvertible text gives an empty path.
std::filesystem::path pathFromAnsi(const char* text);

}  // namespace suite

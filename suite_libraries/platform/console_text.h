#pragma once

#include <filesystem>
#include <string>

namespace suite {

// A path as a message shows it: in the console's code page (on Windows the
// ANSI one when there is no console), as the user typed it.
std::string consoleText(const std::filesystem::path& path);

}  // namespace suite

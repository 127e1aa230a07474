#include "console_text.h"

namespace suite {

// Native paths and terminals are bytes already.
std::string consoleText(const std::filesystem::path& path) { return path.string(); }

}  // namespace suite

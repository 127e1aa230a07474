#include "ansi_path.h"

namespace suite {

// Native paths are bytes already; the native build only serves tests.
std::filesystem::path pathFromAnsi(const char* text) {
    return text == nullptr ? std::filesystem::path() : std::filesystem::path(text);
}

}  // namespace suite

/*
 * Moves whole files between disk and memory, turning stream and filesystem errors into return
 * values.
 */
#include "file_bytes.h"

#include <fstream>
#include <system_error>

namespace suite {

std::optional<std::vector<uint8_t>> readFileBytes(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overload returns false instead of throwing, so a directory or absent path
    // ends here.
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that shrank after it was measured fails rather than giving partial data.
    if (!in || in.gcount() != static_cast<std::streamsize>(bytes.size())) return std::nullopt;
    return bytes;
}

bool writeFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes, so the stream state is tested only afterwards.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace suite

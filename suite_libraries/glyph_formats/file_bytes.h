/*
 * Reads and writes whole files as byte vectors, reporting failure through the return value.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace suite {

std::optional<std::vector<uint8_t>> readFileBytes(const std::filesystem::path& path);
bool writeFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

}  // namespace suite

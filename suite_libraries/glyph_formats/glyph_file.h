#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "glyph_set.h"

namespace suite {

constexpr uint16_t kGlyphFileVersion = 1;

// Any malformed input (bad magic or version, truncation, trailing bytes,
// values out of range) gives nullopt.
std::optional<GlyphSet> parseGlyphFile(const std::vector<uint8_t>& bytes);
// Precondition: isValid(set).
std::vector<uint8_t> serializeGlyphFile(const GlyphSet& set);

enum class ReadStatus { Ok, Missing, Unreadable, Malformed };

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    GlyphSet set;
};

ReadResult readGlyphFile(const std::filesystem::path& path);
// Refuses (false) a set that is not valid, so no malformed file is written.
bool writeGlyphFile(const std::filesystem::path& path, const GlyphSet& set);

}  // namespace suite

#ifndef OUTPUT_PRINT_PLATFORM_GLYPH_CACHE_H
#define OUTPUT_PRINT_PLATFORM_GLYPH_CACHE_H

#include <cstdint>
#include <string>
#include <vector>

// The glyph cache library (glyph_depot), which the module links: what a job
// asks of it, a table like System() so that it reads the same files.
struct GlyphCacheCalls {
  // Appends the codes of the library file at path (ANSI code page) in file
  // order: 0, or the glyph cache library's own failure code.
  std::int32_t (*readCodeSet)(const std::string& path, std::vector<std::uint32_t>& codes);
};

// The process-wide table, filled with the platform's own glyph cache.
GlyphCacheCalls& GlyphCache();

#endif  // OUTPUT_PRINT_PLATFORM_GLYPH_CACHE_H

// The glyph cache reads the library files where the native build keeps
// every file: in the in-memory file store behind System(). The format is the
// suite's own, so it answers as glyph_depot would for the same bytes.
#include <optional>

#include "glyph_depot.h"
#include "glyph_file.h"
#include "platform/code_page.h"
#include "platform/diagnostics.h"
#include "platform/glyph_cache.h"
#include "platform/system_calls.h"

namespace {

// glyph_depot reads and parses the file when it opens it.
std::int32_t OpenFailure(const std::string& path, std::int32_t result) {
  ReportFailedCall({"KXGD_OpenFile", result, NarrowToWide(path)});
  return result;
}

std::int32_t ReadStoredCodeSet(const std::string& path, std::vector<std::uint32_t>& codes) {
  std::string bytes;
  if (!System().readFile(NarrowToWide(path), bytes)) return OpenFailure(path, KXGD_NO_FILE);
  const std::optional<suite::GlyphSet> set =
      suite::parseGlyphFile(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  if (!set) return OpenFailure(path, KXGD_BAD_FORMAT);
  for (const suite::Glyph& glyph : set->glyphs) codes.push_back(glyph.code);
  return KXGD_OK;
}

}  // namespace

GlyphCacheCalls& GlyphCache() {
  static GlyphCacheCalls calls = {ReadStoredCodeSet};
  return calls;
}

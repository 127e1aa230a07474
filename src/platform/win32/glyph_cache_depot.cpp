#include "glyph_depot.h"
#include "platform/code_page.h"
#include "platform/diagnostics.h"
#include "platform/glyph_cache.h"

namespace {

// The handle starts as null and is closed whether or not the file opened.
std::int32_t ReadDepotCodeSet(const std::string& path, std::vector<std::uint32_t>& codes) {
  KXGD_File* handle = nullptr;
  std::int32_t result = KXGD_OpenFile(path.c_str(), &handle);
  if (result != 0) ReportFailedCall({"KXGD_OpenFile", result, NarrowToWide(path)});
  if (result == 0) {
    result = KXGD_GetCodeSet(handle, &codes);
    if (result != 0) ReportFailedCall({"KXGD_GetCodeSet", result, NarrowToWide(path)});
  }
  KXGD_CloseFile(handle);
  return result;
}

}  // namespace

GlyphCacheCalls& GlyphCache() {
  static GlyphCacheCalls calls = {ReadDepotCodeSet};
  return calls;
}

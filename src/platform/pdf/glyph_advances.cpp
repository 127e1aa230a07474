/*
 * Measures the advance of every glyph of a font at one pixel size, sharing the work between
 * threads when the font is large. GlyphAdvances cuts the glyph numbers into contiguous ranges;
 * each worker writes only its own range of the result and its own done flag, so no lock is needed.
 * Ranges whose flag is still 0 after the joins are loaded on the caller's face, which is also how
 * a small font is handled.
 */
#include "platform/pdf/glyph_advances.h"

#include <algorithm>
#include <system_error>
#include <thread>

namespace {

// Fewer glyphs than this a thread cost more to start than they save.
constexpr long kGlyphsPerThread = 256;

bool LoadRange(FT_Face face, std::int32_t ppem, long first, long last, GlyphAdvance* advances) {
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(ppem)) != 0) return false;
  for (long glyph = first; glyph < last; ++glyph)
    advances[glyph] = LoadedAdvance(face, static_cast<std::uint32_t>(glyph));
  return true;
}

// FreeType's objects are not shared between threads: each has its own.
void LoadOnOwnFace(const std::string& bytes, std::int32_t ppem, long first, long last,
                   GlyphAdvance* advances, std::uint8_t* done) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return;
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                         static_cast<FT_Long>(bytes.size()), 0, &face) == 0) {
    *done = LoadRange(face, ppem, first, last, advances) ? 1 : 0;
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
}

}  // namespace

GlyphAdvance LoadedAdvance(FT_Face face, std::uint32_t glyph) {
  if (FT_Load_Glyph(face, glyph,
                    FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP | FT_LOAD_IGNORE_GLOBAL_ADVANCE_WIDTH) != 0)
    return {};
  // horiAdvance counts 64ths of a pixel, and adding 63 rounds up: 640 gives 10, 641 gives 11.
  // linearHoriAdvance is 16.16 fixed point.
  return {static_cast<std::int32_t>((face->glyph->metrics.horiAdvance + 63) >> 6),
          face->glyph->linearHoriAdvance / 65536.0};
}

std::vector<GlyphAdvance> GlyphAdvances(const std::string& bytes, FT_Face face, std::int32_t ppem) {
  const long count = std::max<long>(face->num_glyphs, 0);
  std::vector<GlyphAdvance> advances(static_cast<std::size_t>(count));
  const long cores = std::max(1L, static_cast<long>(std::thread::hardware_concurrency()));
  // 1000 glyphs allow three threads if there are as many cores; fewer than 512 stay on the calling
  // thread.
  const long threads = std::clamp(count / kGlyphsPerThread, 1L, cores);
  // Whole bytes, since neighbouring elements of a vector<bool> could not be written from different
  // threads.
  std::vector<std::uint8_t> done(static_cast<std::size_t>(threads), 0);
  std::vector<std::thread> workers;
  // Each range ends where the next begins, with no gap or overlap: 1000 glyphs in three parts
  // start at 0, 333 and 666.
  const auto first = [&](long part) { return count * part / threads; };
  if (threads > 1) {
    try {
      for (long part = 0; part < threads; ++part)
        workers.emplace_back(LoadOnOwnFace, std::cref(bytes), ppem, first(part), first(part + 1),
                             advances.data(), &done[static_cast<std::size_t>(part)]);
    } catch (const std::system_error&) {
      // No more threads: the parts not started are loaded here.
    }
    for (std::thread& worker : workers) worker.join();
  }
  // Parts no thread did; a size FreeType refuses leaves them 0.
  for (long part = 0; part < threads; ++part)
    if (done[static_cast<std::size_t>(part)] == 0)
      LoadRange(face, ppem, first(part), first(part + 1), advances.data());
  return advances;
}

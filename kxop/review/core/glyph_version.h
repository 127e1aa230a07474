#ifndef OUTPUT_PRINT_KXOP_REVIEW_CORE_GLYPH_VERSION_H
#define OUTPUT_PRINT_KXOP_REVIEW_CORE_GLYPH_VERSION_H

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "font_face.h"
#include "glyph_metrics.h"
#include "glyph_set.h"
#include "vertical_origins.h"

// One version of a font under review: a face of a font file (TTF, OTF, or
// a member of a TTC) or a glyph or library file. Its glyphs come in the
// glyph-file form, a font's made as the glyph maker makes them, so that two
// versions compare alike whichever form each is in.
class GlyphVersion {
 public:
  // A file whose extension names a glyph or library format is read as
  // one; any other as a font, taking face faceIndex. nullopt, with the
  // reason in error, when it cannot be read.
  static std::optional<GlyphVersion> Open(const std::filesystem::path& file, long faceIndex,
                                          std::string& error);
  // The glyphs of a glyph or library file's contents.
  static GlyphVersion Of(suite::GlyphSet set);

  // Every code the version maps, ascending, each once.
  const std::vector<uint32_t>& codes() const { return codes_; }
  uint16_t unitsPerEm() const { return unitsPerEm_; }
  int16_t ascender() const { return ascender_; }
  int16_t descender() const { return descender_; }
  // The glyph of a code the version maps, or why it has none.
  std::optional<std::string> GlyphOf(uint32_t code, suite::Glyph& glyph) const;
  // Whether glyphs have vertical metrics: a font's vertical metrics table.
  bool HasVerticalMetrics() const;
  // Whether the font has a well-formed VORG table of vertical origins.
  bool HasVerticalOrigins() const { return origins_.has_value(); }
  // The vertical metrics of a code's glyph, of a version that has them: the
  // origin the top of the outline plus its top side bearing, or, with
  // fromOrigins and a VORG table, the table's.
  std::optional<VerticalMetrics> VerticalMetricsOf(uint32_t code, bool fromOrigins = false) const;
  // Which glyph of a font a code maps to; nullopt for a glyph file.
  std::optional<uint32_t> GlyphIndex(uint32_t code) const;
  // The vertical alternates of a font (vertical_substitutions.h), each
  // under the code whose glyph it replaces, as the glyphs of a glyph file;
  // none of a glyph file or of a font without them. An alternate that
  // cannot be taken is left out.
  GlyphVersion VerticalForms() const;

 private:
  GlyphVersion() = default;

  std::unique_ptr<glyph_maker::FontFace> face_;
  std::vector<suite::Glyph>
      fileGlyphs_;  // of a glyph file: by ascending code, the first of each code
  std::vector<uint32_t> codes_;
  std::optional<VerticalOrigins> origins_;
  uint16_t unitsPerEm_ = 0;
  int16_t ascender_ = 0;
  int16_t descender_ = 0;
};

#endif  // OUTPUT_PRINT_KXOP_REVIEW_CORE_GLYPH_VERSION_H

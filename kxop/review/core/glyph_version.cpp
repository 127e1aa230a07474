/*
 * Serves glyphs by code from one of two sources: an open FreeType face, or a sorted vector of
 * glyphs read from a glyph file. Open chooses by the file's extension, and whether face_ is set
 * tells the later methods which source they have. A font's outlines are extracted on request,
 * while a file's are searched for in fileGlyphs_, which Of keeps parallel to codes_. Even const
 * methods can load glyphs into the face's one slot, so a font's version must not be used from
 * several threads at once.
 */
#include "glyph_version.h"

#include <algorithm>
#include <map>

#include FT_TRUETYPE_TABLES_H

#include "code_arguments.h"
#include "glyph_file.h"
#include "outline_extractor.h"
#include "vertical_substitutions.h"

namespace {

const char* ReadProblem(suite::ReadStatus status) {
  switch (status) {
    case suite::ReadStatus::Missing:
      return "no such file";
    case suite::ReadStatus::Unreadable:
      return "cannot read";
    case suite::ReadStatus::Malformed:
      return "not a well-formed glyph file";
    case suite::ReadStatus::Ok:
      break;
  }
  return "";
}

bool ByCode(const suite::Glyph& a, const suite::Glyph& b) { return a.code < b.code; }

// FreeType's tags name no VORG table.
constexpr FT_ULong kVerticalOriginTag = FT_MAKE_TAG('V', 'O', 'R', 'G');
constexpr FT_ULong kSubstitutionTag = FT_MAKE_TAG('G', 'S', 'U', 'B');

// A table of the font, empty when it has none.
std::vector<uint8_t> SfntTable(FT_Face face, FT_ULong tag) {
  FT_ULong length = 0;
  // Given no buffer and a length of 0, FreeType only reports the table's size; the second call
  // copies that many bytes.
  if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0) return {};
  std::vector<uint8_t> table(length);
  if (FT_Load_Sfnt_Table(face, tag, 0, table.data(), &length) != 0) return {};
  return table;
}

}  // namespace

GlyphVersion GlyphVersion::Of(suite::GlyphSet set) {
  GlyphVersion version;
  // A code held by several glyphs is the first one's, as in a font made of the file.
  std::stable_sort(set.glyphs.begin(), set.glyphs.end(), ByCode);
  // Sorting put equal codes side by side in file order, so comparing with the last code kept is
  // enough: 65, 66, 65 becomes 65, 65, 66, and the second 65 is dropped.
  for (suite::Glyph& glyph : set.glyphs) {
    if (!version.codes_.empty() && version.codes_.back() == glyph.code) continue;
    version.codes_.push_back(glyph.code);
    version.fileGlyphs_.push_back(std::move(glyph));
  }
  version.unitsPerEm_ = set.unitsPerEm;
  version.ascender_ = set.ascender;
  version.descender_ = set.descender;
  return version;
}

std::optional<GlyphVersion> GlyphVersion::Open(const std::filesystem::path& file, long faceIndex,
                                               std::string& error) {
  if (glyph_maker::formatOfExtension(file)) {
    suite::ReadResult read = suite::readGlyphFile(file);
    if (read.status != suite::ReadStatus::Ok) {
      error = std::string(ReadProblem(read.status)) + ": " + file.string();
      return std::nullopt;
    }
    return Of(std::move(read.set));
  }
  glyph_maker::MappedCodes mapped =
      glyph_maker::mappedCodes(file, faceIndex, suite::GlyphFileFormat::Vlb);
  if (!mapped.codes) {
    error = mapped.error;
    return std::nullopt;
  }
  GlyphVersion version;
  version.face_ = std::make_unique<glyph_maker::FontFace>(file, faceIndex);
  // This handle stays valid when the version is moved out, since the move passes on the pointer to
  // the FontFace and leaves the object in place.
  const FT_Face face = version.face_->face();
  // The null test must come first, as the other two read through the face. A face with bitmaps
  // only, or with no em to scale from, is refused.
  if (face == nullptr || !FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
    error = face == nullptr ? version.face_->error() : "the font has no outlines: " + file.string();
    return std::nullopt;
  }
  version.codes_ = std::move(*mapped.codes);
  version.origins_ = VerticalOrigins::Parse(SfntTable(face, kVerticalOriginTag));
  version.unitsPerEm_ = face->units_per_EM;
  version.ascender_ = face->ascender;
  version.descender_ = face->descender;
  return version;
}

std::optional<std::string> GlyphVersion::GlyphOf(uint32_t code, suite::Glyph& glyph) const {
  if (face_) return glyph_maker::extractGlyph(*face_, code, glyph_maker::kDefaultTolerance, glyph);
  // Only the code matters in this key, because ByCode compares nothing else.
  const suite::Glyph key{code, 0, {}};
  // The search stops at the first code not below the one wanted: with 65 and 70 held, 66 lands on
  // 70, hence the equality check that follows.
  const auto found = std::lower_bound(fileGlyphs_.begin(), fileGlyphs_.end(), key, ByCode);
  if (found == fileGlyphs_.end() || found->code != code)
    return "the file has no glyph for the code";
  glyph = *found;
  return std::nullopt;
}

bool GlyphVersion::HasVerticalMetrics() const { return face_ && FT_HAS_VERTICAL(face_->face()); }

std::optional<VerticalMetrics> GlyphVersion::VerticalMetricsOf(uint32_t code,
                                                               bool fromOrigins) const {
  if (!HasVerticalMetrics()) return std::nullopt;
  const FT_Face face = face_->face();
  const FT_UInt index = FT_Get_Char_Index(face, code);
  // Index 0 is the font's missing glyph, so an unmapped code has no metrics. Loading unscaled
  // gives values in font units and needs no size set on the face.
  if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0)
    return std::nullopt;
  // This refers into the face's glyph slot, which the next load overwrites, so the values are
  // copied out before returning.
  const FT_Glyph_Metrics& metrics = face->glyph->metrics;
  if (fromOrigins && origins_) {
    return VerticalMetrics{static_cast<int>(metrics.vertAdvance),
                           origins_->OriginOf(static_cast<uint16_t>(index))};
  }
  // The top side bearing counts from the outline's top up to the origin.
  return VerticalMetrics{static_cast<int>(metrics.vertAdvance),
                         static_cast<int>(metrics.horiBearingY + metrics.vertBearingY)};
}

std::optional<uint32_t> GlyphVersion::GlyphIndex(uint32_t code) const {
  if (!face_) return std::nullopt;
  // An unmapped code gives 0 here, not nullopt.
  return FT_Get_Char_Index(face_->face(), code);
}

GlyphVersion GlyphVersion::VerticalForms() const {
  suite::GlyphSet set;
  set.format = suite::GlyphFileFormat::Vecx;
  set.unitsPerEm = unitsPerEm_;
  set.ascender = ascender_;
  set.descender = descender_;
  if (face_) {
    const FT_Face face = face_->face();
    const std::map<uint16_t, uint16_t> substitutes =
        VerticalSubstitutions(SfntTable(face, kSubstitutionTag));
    for (const uint32_t code : codes_) {
      // The outline comes from the substitute but is stored under the original code: if a code
      // maps to glyph 12 and the table replaces 12 with 90, glyph 90 is filed under that code.
      const auto found = substitutes.find(static_cast<uint16_t>(FT_Get_Char_Index(face, code)));
      suite::Glyph glyph;
      if (found != substitutes.end() &&
          !glyph_maker::extractGlyphAt(*face_, found->second, code, glyph_maker::kDefaultTolerance,
                                       glyph))
        set.glyphs.push_back(std::move(glyph));
    }
  }
  // The result holds no face, so it acts as a glyph file's version, without vertical metrics or
  // glyph indices.
  return Of(std::move(set));
}

/*
 * Loads a font with FreeType and answers with two sets of advances: whole device units as GDI
 * measures them, and the font's own unrounded ones. A Size comes first: SizeForHeight turns a
 * logical height into a ppem with its metrics, and both advance calls take that Size and share the
 * same caches. The face measured here is separate from the one opened on demand for cairo, though
 * both read the same shared font bytes.
 */
#include "platform/pdf/pdf_face.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_IDS_H
#include FT_TRUETYPE_TABLES_H
#include FT_SFNT_NAMES_H

#include <algorithm>
#include <cstdlib>

#include "platform/pdf/utf8_text.h"

namespace {

// One library for every face, made on first use and never closed, so a face that cairo releases
// late can still be freed. If FreeType cannot start, the process ends.
FT_Library Library() {
  static FT_Library library = [] {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) std::abort();
    return made;
  }();
  return library;
}

// Windows' MulDiv: the product in 64 bits, rounded half away from zero.
std::int64_t MulDiv(std::int64_t a, std::int64_t b, std::int64_t c) {
  if (c == 0) return -1;
  const std::int64_t product = a * b;
  const std::int64_t half = (c < 0 ? -c : c) / 2;
  // Half the divisor is added away from zero before the truncating division: 7 * 1 / 2 gives (7 +
  // 1) / 2 = 4, and -7 * 1 / 2 gives (-7 - 1) / 2 = -4.
  return ((product < 0) != (c < 0) ? product - half : product + half) / c;
}

std::u16string Utf16BigEndian(const FT_SfntName& name) {
  std::u16string text;
  // Reads whole pairs only, so the last byte of an odd length is dropped.
  for (FT_UInt i = 0; i + 1 < name.string_len; i += 2)
    text.push_back(static_cast<char16_t>(name.string[i] << 8 | name.string[i + 1]));
  return text;
}

// Names come in table order without duplicates, and FreeType's own family name goes last. It is
// therefore the display name only when the table yields none.
std::vector<std::u16string> FamilyNamesOf(FT_Face face) {
  std::vector<std::u16string> names;
  const auto add = [&](std::u16string name) {
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
      names.push_back(std::move(name));
  };
  const FT_UInt count = FT_Get_Sfnt_Name_Count(face);
  for (FT_UInt i = 0; i < count; ++i) {
    FT_SfntName name;
    if (FT_Get_Sfnt_Name(face, i, &name) != 0 || name.name_id != TT_NAME_ID_FONT_FAMILY) continue;
    // These two platforms store names as big-endian UTF-16; names of other platforms may use other
    // encodings and would decode to nonsense.
    if (name.platform_id == TT_PLATFORM_MICROSOFT || name.platform_id == TT_PLATFORM_APPLE_UNICODE)
      add(Utf16BigEndian(name));
  }
  if (face->family_name != nullptr) {
    std::u16string ascii;
    for (const char* c = face->family_name; *c != '\0'; ++c)
      ascii.push_back(static_cast<unsigned char>(*c));
    add(ascii);
  }
  return names;
}

}  // namespace

// The face measured here, and how to open it again: cairo keeps the size it
// last set on a face it draws with, so each cairo face gets one of its own,
// which lives as long as cairo keeps it (cached scaled fonts outlive us).
struct PdfFace::FreeTypeFace {
  std::shared_ptr<const std::string> bytes;  // null for a face read from a file
  std::string path;
  long index = 0;
  FT_Face measured = nullptr;

  // Runs before the members are destroyed, so the bytes FreeType reads from are still there when
  // the face closes.
  ~FreeTypeFace() {
    if (measured != nullptr) FT_Done_Face(measured);
  }

  // Each call opens a new face that the caller must close, or gives null. The index counts for
  // files only; bytes always open as face 0.
  FT_Face Open() const {
    FT_Face face = nullptr;
    const FT_Error error =
        bytes ? FT_New_Memory_Face(Library(), reinterpret_cast<const FT_Byte*>(bytes->data()),
                                   static_cast<FT_Long>(bytes->size()), 0, &face)
              : FT_New_Face(Library(), path.c_str(), index, &face);
    return error == 0 ? face : nullptr;
  }
};

namespace {

// What must stay alive while cairo draws with the face: FreeType reads the bytes in place, without
// a copy of its own.
struct DrawnFace {
  FT_Face face;
  std::shared_ptr<const std::string> bytes;
};

// cairo tells user data apart by the key's address, so its content does not matter.
const cairo_user_data_key_t kDrawnFaceKey = {};

void ReleaseDrawnFace(void* data) {
  auto* drawn = static_cast<DrawnFace*>(data);
  FT_Done_Face(drawn->face);
  delete drawn;
}

}  // namespace

PdfFace::PdfFace(std::unique_ptr<FreeTypeFace> face, std::vector<std::uint32_t> realCodes)
    : face_(std::move(face)), realCodes_(std::move(realCodes)) {
  families_ = FamilyNamesOf(face_->measured);
}

// Gives up this object's reference only; the drawn face closes when cairo drops the last one.
PdfFace::~PdfFace() {
  if (cairo_ != nullptr) cairo_font_face_destroy(cairo_);
}

std::shared_ptr<PdfFace> PdfFace::FromBytes(std::string bytes,
                                            std::vector<std::uint32_t> realCodes) {
  auto face = std::make_unique<FreeTypeFace>();
  // The bytes move to their shared place before the face is opened, because the face points into
  // them.
  face->bytes = std::make_shared<const std::string>(std::move(bytes));
  face->measured = face->Open();
  if (face->measured == nullptr) return nullptr;
  std::shared_ptr<PdfFace> made(new PdfFace(std::move(face), std::move(realCodes)));
  made->private_ = true;
  return made;
}

std::shared_ptr<PdfFace> PdfFace::FromFile(const std::string& path, long index) {
  auto face = std::make_unique<FreeTypeFace>();
  face->path = path;
  face->index = index;
  face->measured = face->Open();
  if (face->measured == nullptr) return nullptr;
  return std::shared_ptr<PdfFace>(new PdfFace(std::move(face), {}));
}

std::string PdfFace::DisplayName() const {
  return families_.empty() ? std::string("?") : Utf8Of(families_.front());
}

// As Wine's GDI on FreeType: a positive height is the cell of usWinAscent +
// usWinDescent (the hhea extent when those are 0), a negative one the em;
// ascent and descent are those values scaled by the em in 16.16 units and
// rounded.
PdfFace::Size PdfFace::SizeForHeight(std::int32_t height, std::int32_t weight) const {
  constexpr std::int64_t kLargestPpem = 65535;
  constexpr FT_UShort kMonospaced = 9;  // PANOSE bProportion
  const FT_Face face = face_->measured;
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
  std::int64_t ascent = os2 != nullptr ? os2->usWinAscent : 0;
  // Read as signed, so a descent stored as a negative number still counts: 0xFF38 is -200 and
  // becomes 200.
  std::int64_t descent = os2 != nullptr ? std::abs(static_cast<FT_Short>(os2->usWinDescent)) : 0;
  if (ascent + descent == 0 && hhea != nullptr) {
    ascent = hhea->Ascender;
    // Here a descent below the baseline is negative, unlike usWinDescent, so the sign is turned.
    descent = -hhea->Descender;
  }
  if (ascent + descent == 0) {
    ascent = face->ascender;
    descent = -face->descender;
  }
  std::int64_t ppem = 1;
  if (height == 0) height = 16;
  if (height > 0) {
    // With 1000 units per em and a cell of 1200 units, height 120 gives 1000 * 120 / 1200 = 100
    // ppem.
    ppem = ascent + descent == 0 ? height : MulDiv(face->units_per_EM, height, ascent + descent);
    // A ppem out of range falls to 1 rather than to the nearest limit, and so does an em height
    // below -65535.
    if (ppem > kLargestPpem || ppem < 1) ppem = 1;
  } else if (height >= -kLargestPpem) {
    ppem = -static_cast<std::int64_t>(height);
  }
  Size size;
  size.ppem = static_cast<std::int32_t>(ppem);
  const FT_Fixed scale = FT_MulDiv(size.ppem, 1 << 16, face->units_per_EM);
  size.ascent = static_cast<std::int32_t>(FT_MulFix(ascent, scale));
  size.descent = static_cast<std::int32_t>(FT_MulFix(descent, scale));
  size.fakeBold = weight > 550 && (face->style_flags & FT_STYLE_FLAG_BOLD) == 0;
  const bool fixedPitch = FT_IS_FIXED_WIDTH(face) || (os2 != nullptr && os2->version != 0xFFFF &&
                                                      os2->panose[3] == kMonospaced);
  if (fixedPitch && os2 != nullptr && os2->xAvgCharWidth > 0) {
    size.halfWidth = static_cast<std::int32_t>(FT_MulFix(os2->xAvgCharWidth, scale));
    // Scaled from the doubled units, so it can differ from 2 * halfWidth: 500 units of a 1000-unit
    // em at 21 ppem give a halfWidth of 10 but a fullWidth of 21. Advance then turns 21 into 20.
    size.fullWidth = static_cast<std::int32_t>(FT_MulFix(os2->xAvgCharWidth * 2, scale));
  }
  return size;
}

std::uint32_t PdfFace::GlyphOf(std::uint32_t code) const {
  return FT_Get_Char_Index(face_->measured, code);
}

// Cached by ppem without regard to weight, since Advance adds the fake bold pixel afterwards.
// Entries are never removed, so a returned reference stays valid as the caches grow.
const PdfFace::Advances& PdfFace::AdvancesOf(std::uint32_t glyph, const Size& size) {
  static const Advances kNone;
  const FT_Face face = face_->measured;
  if (!realCodes_.empty() && face_->bytes) {
    // A font built at index codes holds only what the proof draws, so each
    // size measures all its glyphs at once, on every core.
    auto all = sizedAdvances_.find(size.ppem);
    if (all == sizedAdvances_.end())
      all = sizedAdvances_.emplace(size.ppem, GlyphAdvances(*face_->bytes, face, size.ppem)).first;
    return glyph < all->second.size() ? all->second[glyph] : kNone;
  }
  const auto key = std::make_pair(size.ppem, glyph);
  auto found = advances_.find(key);
  if (found == advances_.end()) {
    // The one measured face serves all sizes, so its size is set right before loading. A failure
    // is cached too and not tried again.
    const bool sized = FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size.ppem)) == 0;
    found = advances_.emplace(key, sized ? LoadedAdvance(face, glyph) : kNone).first;
  }
  return found->second;
}

std::int32_t PdfFace::Advance(std::uint32_t glyph, const Size& size) {
  std::int32_t advance = AdvancesOf(glyph, size).measured;
  // Compared before the bold pixel is added, or a fake bold full-width glyph would not match.
  if (size.halfWidth > 0 && advance == size.fullWidth) advance = 2 * size.halfWidth;
  // A fake bold glyph is one pixel wider.
  return advance + (size.fakeBold ? 1 : 0);
}

double PdfFace::DesignAdvance(std::uint32_t glyph, const Size& size) {
  return AdvancesOf(glyph, size).design;
}

std::uint32_t PdfFace::RealCode(std::uint32_t code) const {
  // With three real codes, U+4E02 becomes realCodes_[2], while U+4E03 comes back unchanged.
  if (code < 0x4E00 || code - 0x4E00 >= realCodes_.size()) return code;
  return realCodes_[code - 0x4E00];
}

// Made once and still owned by this object, so callers must not destroy it. After a failure the
// next call tries again.
cairo_font_face_t* PdfFace::CairoFace() {
  if (cairo_ != nullptr) return cairo_;
  const FT_Face drawn = face_->Open();
  if (drawn == nullptr) return nullptr;
  cairo_ = cairo_ft_font_face_create_for_ft_face(drawn, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
  // cairo does not close a FreeType face it was given, so the face and its bytes are tied to
  // cairo's face and released with it.
  auto* owner = new DrawnFace{drawn, face_->bytes};
  if (cairo_font_face_set_user_data(cairo_, &kDrawnFaceKey, owner, ReleaseDrawnFace) !=
      CAIRO_STATUS_SUCCESS) {
    // The callback was not attached, so the owner is released by hand, after cairo's reference is
    // gone.
    cairo_font_face_destroy(cairo_);
    cairo_ = nullptr;
    ReleaseDrawnFace(owner);
  }
  return cairo_;
}

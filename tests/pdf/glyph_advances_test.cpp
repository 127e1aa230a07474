// Glyph advances measured all at once on threads of their own: the same
// whole pixels, glyph for glyph, as loading each on the one face.
#include "platform/pdf/glyph_advances.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "font_writer.h"
#include "platform/pdf/pdf_face.h"

namespace {

// Glyphs of many widths and shapes, so that hinting rounds them apart.
std::string ManyGlyphFont(std::uint32_t count) {
  suite::GlyphSet set;
  for (std::uint32_t i = 0; i < count; ++i) {
    suite::Glyph glyph;
    glyph.code = 0x4E00 + i;
    // 37 and 900 share no factor, so the first 900 glyphs all differ in advance, from 300 to 1199.
    glyph.advance = static_cast<std::uint16_t>(300 + (i * 37) % 900);
    const auto at = [](std::uint32_t value) { return static_cast<std::int16_t>(value); };
    // The outline is at least 50 wide and 100 high, so the inner contour, set in by 10 to 20
    // units, never turns inside out.
    const std::int16_t left = at((i * 7) % 90), right = at(left + 50 + (i * 13) % 700);
    const std::int16_t top = at(100 + (i * 29) % 780);
    glyph.contours.push_back(
        {{left, 0, true}, {left, top, true}, {right, top, true}, {right, 0, true}});
    glyph.contours.push_back({{at(left + 20), 20, true},
                              {at(right - 10), at(top / 2), false},
                              {at(left + 20), at(top - 20), true}});
    set.glyphs.push_back(glyph);
  }
  const auto bytes = suite::buildFont(set, {u"Many", u"Many", u"Many"}, suite::metricsOf(set));
  if (!bytes) ADD_FAILURE() << "the font writer refused the font";
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// FreeType reads the font from the caller's bytes without copying them, so the string must outlive
// this object. Each object has a library of its own and shares no FreeType state with another.
struct OwnFace {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  explicit OwnFace(const std::string& bytes) {
    EXPECT_EQ(FT_Init_FreeType(&library), 0);
    EXPECT_EQ(FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                                 static_cast<FT_Long>(bytes.size()), 0, &face),
              0);
  }
  ~OwnFace() {
    // The face goes first, because closing the library would free it as well.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
  }
};

std::vector<GlyphAdvance> OneByOne(FT_Face face, std::int32_t ppem) {
  std::vector<GlyphAdvance> advances;
  // Must come before the loads, which measure at the face's current size. A width of 0 takes the
  // height for both.
  EXPECT_EQ(FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(ppem)), 0);
  for (long glyph = 0; glyph < face->num_glyphs; ++glyph)
    advances.push_back(LoadedAdvance(face, static_cast<std::uint32_t>(glyph)));
  return advances;
}

TEST(GlyphAdvances, AllAtOnceEqualOneByOneAtEverySize) {
  // One glyph, a few, and enough for every core's thread, parts of uneven length.
  for (const std::uint32_t count : {1u, 300u, 1500u}) {
    const std::string bytes = ManyGlyphFont(count);
    // Two faces, so that measuring all at once cannot change the size or glyph slot the expected
    // values come from.
    OwnFace measured(bytes), reference(bytes);
    for (const std::int32_t ppem : {13, 38, 200}) {
      const std::vector<GlyphAdvance> expected = OneByOne(reference.face, ppem);
      const std::vector<GlyphAdvance> all = GlyphAdvances(bytes, measured.face, ppem);
      // Stops here on a mismatch, since the loop below indexes both vectors by the same number.
      ASSERT_EQ(all.size(), expected.size()) << count << " glyphs at " << ppem;
      for (std::size_t glyph = 0; glyph < all.size(); ++glyph) {
        EXPECT_EQ(all[glyph].measured, expected[glyph].measured) << glyph << " at " << ppem;
        EXPECT_EQ(all[glyph].design, expected[glyph].design) << glyph << " at " << ppem;
      }
    }
  }
}

TEST(GlyphAdvances, AProofsFontIsMeasuredAsAnyOther) {
  const std::string bytes = ManyGlyphFont(2000);
  OwnFace reference(bytes);
  const std::shared_ptr<PdfFace> proof =
      PdfFace::FromBytes(bytes, std::vector<std::uint32_t>(2000, 0x41));
  const std::shared_ptr<PdfFace> other = PdfFace::FromBytes(bytes, {});
  for (const std::int32_t height : {-38, -200}) {
    // A negative height asks for the em, so -38 matches 38 pixels per em.
    const std::vector<GlyphAdvance> expected = OneByOne(reference.face, -height);
    for (const bool bold : {false, true}) {
      const PdfFace::Size size = proof->SizeForHeight(height, bold ? 700 : 400);
      for (std::uint32_t glyph : {0u, 1u, 999u, 2000u, 2001u}) {
        // A glyph number past the font's end is expected to give the values of an empty
        // GlyphAdvance.
        const GlyphAdvance wanted = glyph < expected.size() ? expected[glyph] : GlyphAdvance{};
        for (const std::shared_ptr<PdfFace>& face : {proof, other}) {
          // Bold at 700 widens the measured advance by one unit, so 25 becomes 26, while the
          // design advance stays the same. The size made by proof serves both faces.
          EXPECT_EQ(face->Advance(glyph, size), wanted.measured + (bold ? 1 : 0)) << glyph;
          EXPECT_EQ(face->DesignAdvance(glyph, size), wanted.design) << glyph;
        }
      }
    }
  }
}

}  // namespace

#ifndef OUTPUT_PRINT_PLATFORM_PDF_PDF_FACE_H
#define OUTPUT_PRINT_PLATFORM_PDF_PDF_FACE_H

#include <cairo.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/pdf/glyph_advances.h"

// One font face loaded with FreeType, measured as Wine's GDI measures it on
// a printer, so that sheets lay out in a PDF as they do on paper.
class PdfFace {
 public:
  // Sizes and metrics in device units, as GDI's TEXTMETRIC gives them.
  struct Size {
    std::int32_t ppem = 0;
    std::int32_t ascent = 0;
    std::int32_t descent = 0;
    bool fakeBold = false;
    // A fixed-pitch face's average width at this size and twice that width
    // in font units scaled, as GDI gives a full-width glyph twice the
    // half width; 0 for a proportional face.
    std::int32_t halfWidth = 0;
    std::int32_t fullWidth = 0;
  };

  // A face from font bytes (kept) or a file; null when FreeType cannot read
  // it. realCodes, when not empty, are the codes of a font built at index
  // codes: the glyph at U+4E00 + i is the character realCodes[i].
  static std::shared_ptr<PdfFace> FromBytes(std::string bytes,
                                            std::vector<std::uint32_t> realCodes);
  static std::shared_ptr<PdfFace> FromFile(const std::string& path, long index);
  PdfFace(const PdfFace&) = delete;
  PdfFace& operator=(const PdfFace&) = delete;
  ~PdfFace();

  // Every family name the font's name table gives, in any language, as GDI
  // matches a requested face against them.
  const std::vector<std::u16string>& FamilyNames() const { return families_; }
  // A readable name for messages and the PDF: the first family name.
  std::string DisplayName() const;

  // CreateFontW's logical height: negative an em, positive a cell height
  // (ascent + descent); weight above 550 makes a face that is not bold a
  // fake bold, measured one unit wider a glyph.
  // A face is fixed-pitch as GDI takes it: so flagged, or a PANOSE
  // proportion of monospaced.
  Size SizeForHeight(std::int32_t height, std::int32_t weight) const;
  std::uint32_t GlyphOf(std::uint32_t code) const;
  // The glyph's advance at that size, whole device units as GDI rounds it;
  // in a fixed-pitch face a glyph as wide as two average widths is given
  // twice the rounded average width.
  std::int32_t Advance(std::uint32_t glyph, const Size& size);
  // The character a drawn code stands for: index codes of a built font
  // turned back into the codes they print.
  std::uint32_t RealCode(std::uint32_t code) const;
  // Loaded from bytes: a font registered for the process, not an installed one.
  bool IsPrivate() const { return private_; }

  // The glyph's advance at that size as the printer's font has it: the
  // font's own, scaled to the em, which sets the next glyph of a text.
  double DesignAdvance(std::uint32_t glyph, const Size& size);

  // The face for cairo. A fake bold is drawn as the face is: the printer's
  // driver prints its outlines as they are (only GDI's measure is wider).
  cairo_font_face_t* CairoFace();

 private:
  struct FreeTypeFace;
  PdfFace(std::unique_ptr<FreeTypeFace> face, std::vector<std::uint32_t> realCodes);

  std::unique_ptr<FreeTypeFace> face_;
  std::vector<std::uint32_t> realCodes_;
  std::vector<std::u16string> families_;
  bool private_ = false;
  using Advances = GlyphAdvance;
  const Advances& AdvancesOf(std::uint32_t glyph, const Size& size);

  std::map<std::pair<std::int32_t, std::uint32_t>, Advances> advances_;  // (ppem, glyph)
  std::map<std::int32_t, std::vector<Advances>> sizedAdvances_;          // ppem -> by glyph
  cairo_font_face_t* cairo_ = nullptr;
};

#endif  // OUTPUT_PRINT_PLATFORM_PDF_PDF_FACE_H

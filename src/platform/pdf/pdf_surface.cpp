/*
 * Records text and lines as marks on pages instead of drawing them. Fonts and pens are numbered
 * handles: 1 is the surface's own, and 0 reports a failure. Measured and placed text go through
 * the same layout, so a measured width is the width recorded with the mark.
 */
#include "platform/pdf/pdf_surface.h"

#include <algorithm>

#include "platform/pdf/utf8_text.h"

namespace {

// GDI's own font of a fresh device context.
constexpr std::int32_t kOwnFontHeight = 16;
constexpr char16_t kOwnFontFace[] = u"System";

}  // namespace

PdfSurface::PdfSurface(FaceResolver& faces, std::int32_t width, std::int32_t height)
    : faces_(faces), width_(width), height_(height) {}

std::int32_t PdfSurface::StartPage() {
  pages_.emplace_back();
  pageOpen_ = true;
  return 1;
}

// As GDI, ending a page that was never started fails.
std::int32_t PdfSurface::EndPage() {
  if (!pageOpen_) return -1;
  pageOpen_ = false;
  return 1;
}

SurfaceFont PdfSurface::AddFont(std::int32_t height, std::int32_t weight,
                                const std::u16string& face) {
  std::shared_ptr<PdfFace> found = faces_.Resolve(face);
  if (found == nullptr) return 0;
  const PdfFace::Size size = found->SizeForHeight(height, weight);
  // Numbers start at 2 and are not used again after a release, so an old handle cannot come to
  // name another font.
  fonts_[nextFont_] = {std::move(found), size};
  return nextFont_++;
}

// Point sizes as MFC's CreatePointFont makes them: the em in device units.
SurfaceFont PdfSurface::CreatePointFont(std::int32_t tenthsOfPoint, const std::u16string& face) {
  // The product is taken in 64 bits and the quotient truncated: 10.5 points are 105 tenths, and
  // 600 * 105 / 720 = 87.5 gives an em of 87.
  const std::int64_t em = std::int64_t{kUnitsPerInch} * tenthsOfPoint / 720;
  // 65535 is the largest em SizeForHeight takes; beyond it the size would fall to 1.
  const std::int64_t height = std::min<std::int64_t>(em < 0 ? -em : em, 65535);
  return AddFont(-static_cast<std::int32_t>(height), 0, face);
}

SurfaceFont PdfSurface::CreateHeightFont(std::int32_t height, std::int32_t weight, std::uint32_t,
                                         const std::u16string& face) {
  return AddFont(height, weight, face);
}

SurfaceFont PdfSurface::UseFont(SurfaceFont font) {
  if (font != kOwnFont && fonts_.count(font) == 0) return 0;  // as SelectObject of a bad handle
  const SurfaceFont previous = selectedFont_;
  selectedFont_ = font;
  return previous;
}

// Marks already placed share the face itself and survive this. If the font is still selected, text
// measures as empty and is not placed until another is chosen.
void PdfSurface::ReleaseFont(SurfaceFont font) {
  if (font != kOwnFont) fonts_.erase(font);
}

SurfacePen PdfSurface::CreateDottedPen() {
  pens_[nextPen_] = true;
  return nextPen_++;
}

SurfacePen PdfSurface::UsePen(SurfacePen pen) {
  if (pen != kOwnPen && pens_.count(pen) == 0) return 0;
  const SurfacePen previous = selectedPen_;
  selectedPen_ = pen;
  return previous;
}

void PdfSurface::ReleasePen(SurfacePen pen) {
  if (pen != kOwnPen) pens_.erase(pen);
}

// The surface's own font is resolved only when text first needs it, then kept under its handle.
// The pointer holds until that font is released.
const PdfSurface::Font* PdfSurface::Selected() {
  if (selectedFont_ == kOwnFont && fonts_.count(kOwnFont) == 0) {
    std::shared_ptr<PdfFace> face = faces_.Resolve(kOwnFontFace);
    if (face == nullptr) return nullptr;
    const PdfFace::Size size = face->SizeForHeight(kOwnFontHeight, 0);
    fonts_[kOwnFont] = {std::move(face), size};
  }
  const auto found = fonts_.find(selectedFont_);
  return found == fonts_.end() ? nullptr : &found->second;
}

// Without a usable font the result has a null face, which callers must check before they use it.
PdfText PdfSurface::Laid(std::int32_t x, std::int32_t y, const char16_t* text,
                         std::int32_t length) {
  PdfText laid;
  const Font* font = Selected();
  if (font == nullptr) return laid;
  laid.face = font->face;
  laid.size = font->size;
  laid.x = x;
  // Text is given by the top of its cell: y = 100 with an ascent of 90 puts the baseline at 190.
  laid.baseline = y + font->size.ascent;
  double offset = 0;
  const std::size_t units = length > 0 ? static_cast<std::size_t>(length) : 0;
  for (std::size_t i = 0; i < units;) {
    // NextCodePoint moves i forward, as the loop itself does not.
    const std::uint32_t code = NextCodePoint(text, units, i);
    const std::uint32_t glyph = font->face->GlyphOf(code);
    laid.glyphs.push_back(glyph);
    laid.offsets.push_back(offset);
    // The glyph is looked up by the drawn code, and only the recorded character is turned into the
    // real one.
    laid.codes.push_back(font->face->RealCode(code));
    // Two sums run side by side: three glyphs of design advance 10.4, measured as 10, get offsets
    // 0, 10.4 and 20.8 but a width of 30.
    offset += font->face->DesignAdvance(glyph, font->size);
    laid.width += font->face->Advance(glyph, font->size);
  }
  return laid;
}

SurfaceSize PdfSurface::MeasureText(const char16_t* text, std::int32_t length) {
  const PdfText laid = Laid(0, 0, text, length);
  if (laid.face == nullptr) return {0, 0};
  // The height is that of the font's cell, so empty text has it too.
  return {laid.width, laid.size.ascent + laid.size.descent};
}

std::int32_t PdfSurface::SetBackgroundMode(std::int32_t mode) {
  const std::int32_t previous = backgroundMode_;
  backgroundMode_ = mode;
  return previous;
}

void PdfSurface::Put(PdfMark mark) {
  // A mark placed while no page is open is dropped.
  if (pageOpen_) pages_.back().marks.push_back(std::move(mark));
}

void PdfSurface::PutText(std::int32_t x, std::int32_t y, const char16_t* text,
                         std::int32_t length) {
  PdfText laid = Laid(x, y, text, length);
  if (laid.face != nullptr && !laid.glyphs.empty()) Put(std::move(laid));
}

void PdfSurface::PutTextClipped(std::int32_t x, std::int32_t y, const SurfaceRect& clip,
                                const char16_t* text, std::int32_t length) {
  PdfText laid = Laid(x, y, text, length);
  laid.clip = clip;
  if (laid.face != nullptr && !laid.glyphs.empty()) Put(std::move(laid));
}

void PdfSurface::MoveTo(std::int32_t x, std::int32_t y) {
  penX_ = x;
  penY_ = y;
}

void PdfSurface::LineTo(std::int32_t x, std::int32_t y) {
  const auto pen = pens_.find(selectedPen_);
  // The surface's own pen has no entry in pens_, so it draws solid.
  Put(PdfLine{penX_, penY_, x, y, pen != pens_.end() && pen->second});
  // The line's end becomes the next start, so successive calls draw a connected path.
  penX_ = x;
  penY_ = y;
}

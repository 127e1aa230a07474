/*
 * Draws a code list as plain grids at two sizes of the font under test, each after a matching
 * reference grid when a reference face is named, and then once more as guide cells at a third
 * size. A guide cell holds the glyph with guide lines, a frame and a design box, above its
 * reference glyph and hexadecimal code. Prepare must run before Draw, which continues on the page
 * already opened. The sections follow one another through cursorY, and a nonzero result skips the
 * rest.
 */
#include "sheets/kx_bold_and_thin_sample.h"

#include <cmath>

#include "output_print_results.h"
#include "platform/code_page.h"
#include "sheets/layout_limits.h"
#include "sheets/sheet_pen.h"
#include "sheets/surface_selection.h"

namespace {

constexpr std::int32_t kReferenceGlyphSize = 180;
constexpr std::int32_t kCellMargin = 100;
// Box edges in font units: any that a job can give (32-bit centres and
// sizes) and more, yet few enough bits that a cell width times one stays
// exact in 64.
constexpr double kMaxFontUnits = 8589934592.0;  // 2^33

}  // namespace

void KX_BoldAndThinSample::Prepare(const SampleParams* given) {
  KX_BaseSample::Prepare(given);
  // The base class leaves the reference slots to the sheets; the guide cells need them. The empty
  // face picks the default pair.
  MakeReferenceSlots(kReferenceGlyphSize, u"");
}

ResultCode KX_BoldAndThinSample::Draw() {
  if (surface == nullptr) return kFontTooLarge;  // nothing can be measured
  const std::string refFontName = params->refFontName;
  const std::u16string face = NarrowToWide(refFontName);
  if (face.empty()) return Outcome(DrawGrids(nullptr, nullptr));
  SheetFont referenceA;
  SheetFont referenceB;
  referenceA.CreatePoint(*surface, params->fontSize1, face);
  referenceB.CreatePoint(*surface, params->fontSize2, face);
  // Must stay below the two fonts: locals end in reverse order, so the surface lets go of them
  // before they are released.
  const DrawingFonts drawing(*this);
  return Outcome(DrawGrids(&referenceA, &referenceB));
}

ResultCode KX_BoldAndThinSample::DrawGrids(const SheetFont* referenceA,
                                           const SheetFont* referenceB) {
  // Reference grids pass false, as their face is looked up by the real codes. The font under test
  // is looked up that way only with realCode set, and otherwise by position in the list.
  const bool useIndexCodes = !params->realCode;
  // Each extra move leaves one empty line of the font just used.
  cursorY += 5;
  ResultCode r = 0;
  if (referenceA != nullptr) {
    SelectFont(referenceA);
    r = DrawCodeGrid(false);
    cursorY += lineHeight;
  }
  if (r == 0) {
    SelectFont(FontSlot::kFontSize1);
    r = DrawCodeGrid(useIndexCodes);
  }
  if (referenceB != nullptr && r == 0) {
    cursorY += lineHeight;
    SelectFont(referenceB);
    r = DrawCodeGrid(false);
  }
  if (r == 0) {
    // The move comes before SelectFont, which replaces lineHeight with that of the next font.
    cursorY += lineHeight;
    SelectFont(FontSlot::kFontSize2);
    r = DrawCodeGrid(useIndexCodes);
  }
  if (r == 0) {
    cursorY += lineHeight;
    r = DrawGuideSection();
  }
  return r;
}

ResultCode KX_BoldAndThinSample::DrawGuideSection() {
  SelectFont(FontSlot::kFontSize3);
  // The margin also keeps the divisor below above zero when a failed measurement has left
  // cellWidth at 0.
  std::int32_t cellPitch = cellWidth + kCellMargin;
  const std::int32_t rowStep = lineHeight + kCellMargin;
  const std::int32_t perRow = PageWidth() / cellPitch;
  if (perRow <= 0) return kFontTooLarge;
  // Spreads the leftover width over the row: cells of 200 need 300 with the margin, so a width of
  // 1000 takes 3, now 333 apart.
  cellPitch = PageWidth() / perRow;
  const std::size_t n = codes.size();
  const std::size_t width = static_cast<std::size_t>(perRow);
  const std::size_t rows = n / width + (n % width != 0 ? 1 : 0);
  // One pen serves the whole section and outlives each cell's selection of it.
  const SheetPen guidePen(*surface);
  ResultCode r = 0;
  for (std::size_t i = 0; i < rows && r == 0; ++i) {
    if (cursorY + rowStep > pageRect.bottom) r = NewPage();
    for (std::size_t j = 0; j < width && r == 0 && i * width + j < n; ++j)
      r = DrawGuideCell(pageRect.left + static_cast<std::int32_t>(j) * cellPitch, cursorY,
                        i * width + j, guidePen.handle());
    cursorY += rowStep + lineHeight;  // the caption font's, measured by the cells
  }
  return r;
}

bool KX_BoldAndThinSample::StretchesFrame() const {
  const double centerX = params->boxData.centerX;
  const double centerY = params->boxData.centerY;
  // A centre y of 0 would divide by zero: the cell width stays.
  return !(std::fabs(centerX - centerY) <= 15.0 || centerY == 0.0);
}

std::int32_t KX_BoldAndThinSample::FrameWidth(std::int32_t cw) const {
  if (!StretchesFrame()) return cw;
  // Centres of 500 and 400 widen a cell of 200 to 250. Centres at most 15 apart count as equal and
  // keep the cell width.
  return static_cast<std::int32_t>(cw * params->boxData.centerX / params->boxData.centerY);
}

bool KX_BoldAndThinSample::HasDesignBox() const {
  const SampleBoxData& box = params->boxData;
  // A zero in any of these fields means that no box is drawn; upem is also the divisor when the
  // box is scaled.
  return upem != 0 && box.centerX != 0.0 && box.centerY != 0.0 && box.width != 0 && box.height != 0;
}

KX_BoldAndThinSample::BoxEdges KX_BoldAndThinSample::DesignBoxEdges() const {
  const SampleBoxData& box = params->boxData;
  // A centre of 500 with a size of 800 gives edges at 100 and 900 in font units.
  return {static_cast<std::int64_t>(box.centerX - box.width / 2),
          static_cast<std::int64_t>(box.centerX + box.width / 2),
          static_cast<std::int64_t>(box.centerY - box.height / 2),
          static_cast<std::int64_t>(box.centerY + box.height / 2)};
}

bool KX_BoldAndThinSample::CellFits(std::int32_t x, std::int32_t y, std::int32_t cw,
                                    std::int32_t lh) const {
  // Every value is checked as the cell reckons it, apart from the truncation,
  // so that it is drawn exactly as it always was.
  const SampleBoxData& box = params->boxData;
  // This has to precede the FrameWidth call on the next line: converting a double that does not
  // fit the integer type is undefined in C++. The box edges are likewise checked before
  // DesignBoxEdges converts them.
  if (StretchesFrame() && !TruncatesToCoordinate(cw * box.centerX / box.centerY)) return false;
  if (!IsCoordinate(std::int64_t{x} + FrameWidth(cw))) return false;
  if (!TruncatesToCoordinate(x + cw * params->xFactor) ||
      !TruncatesToCoordinate(y + lh * params->yFactor))
    return false;
  if (!HasDesignBox()) return true;
  for (const double edge : {box.centerX - box.width / 2, box.centerX + box.width / 2,
                            box.centerY - box.height / 2, box.centerY + box.height / 2})
    if (!TruncatesWithin(edge, -kMaxFontUnits, kMaxFontUnits)) return false;
  const BoxEdges e = DesignBoxEdges();
  // Checked in double, drawn in single precision: the range leaves room for
  // the difference.
  const double em = static_cast<std::uint32_t>(upem);
  return TruncatesToCoordinate(x + static_cast<double>(cw * e.left) / em) &&
         TruncatesToCoordinate(y + static_cast<double>(lh * e.top) / em) &&
         TruncatesToCoordinate(x + cw - cw * (em - static_cast<double>(e.right)) / em) &&
         TruncatesToCoordinate(y + lh - lh * (em - static_cast<double>(e.bottom)) / em);
}

ResultCode KX_BoldAndThinSample::DrawGuideCell(std::int32_t x, std::int32_t y, std::size_t k,
                                               SurfacePen guidePen) {
  const std::uint32_t code = codes[k];
  SelectFont(FontSlot::kFontSize3);
  // Copied because the reference and caption fonts selected further down overwrite both members.
  const std::int32_t cw = cellWidth;
  const std::int32_t lh = lineHeight;
  // A fault of a font measured before: not even the guide pen is taken up.
  if (Fault() != 0 || !CellFits(x, y, cw, lh)) return Outcome(kBadData);
  const std::int32_t frameWidth = FrameWidth(cw);

  {
    // Confined to this block, so that the frame and the design box are drawn with the pen the
    // surface had before.
    const PenSelection guides(*surface, guidePen);
    // The factors are shares of the cell: 0.5 in a cell 200 wide puts the vertical guide 100 right
    // of x.
    const std::int32_t xg = static_cast<std::int32_t>(x + cw * params->xFactor);
    const std::int32_t yg = static_cast<std::int32_t>(y + lh * params->yFactor);
    DrawLine(xg, y, xg, y + lh);
    DrawLine(x, yg, x + frameWidth, yg);
  }

  DrawCharClipped(x, y, params->realCode ? code : kIndexCodeBase + static_cast<std::uint32_t>(k));
  DrawFrame(x, y, x + frameWidth, y + lh);
  DrawDesignBox(x, y, cw, lh);

  // The reference glyph under the cell, its code to its right, bottoms level.
  SelectFont(ReferenceSlotFor(code));
  DrawChar(x, y + lh, code);
  const std::int32_t cr = cellWidth;
  const std::int32_t lr = lineHeight;
  SelectFont(FontSlot::kCaption);
  // With a reference line of 90 and a caption line of 40, the code starts 50 below the top of the
  // reference glyph. The caption font must be the last one selected, since the row step in
  // DrawGuideSection uses its lineHeight.
  DrawCode(x + cr, y + lh + lr - lineHeight, code);
  // A fault raised by the drawing above is not returned here; the next cell's check, a page turn
  // or Outcome in Draw picks it up.
  return 0;
}

void KX_BoldAndThinSample::DrawDesignBox(std::int32_t x, std::int32_t y, std::int32_t cw,
                                         std::int32_t lh) {
  if (!HasDesignBox()) return;
  const auto [left, right, top, bottom] = DesignBoxEdges();
  const float em = static_cast<float>(static_cast<std::uint32_t>(upem));
  const float emRight = em - static_cast<float>(right);
  const float emBottom = em - static_cast<float>(bottom);
  // Left and top are scaled from the cell's origin, right and bottom back from its far edges. With
  // an em of 1000, a cell 200 wide and edges at 100 and 900, the box runs from x + 20 to x + 180.
  DrawFrame(static_cast<std::int32_t>(x + static_cast<float>(cw * left) / em),
            static_cast<std::int32_t>(y + static_cast<float>(lh * top) / em),
            static_cast<std::int32_t>(x + cw - cw * emRight / em),
            static_cast<std::int32_t>(y + lh - lh * emBottom / em));
}

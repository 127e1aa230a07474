/*
 * Measures all columns first, plans the blocks from their widths, and only then draws, block by
 * block, in the callback given to LayOutBlocks. Selecting a font also sets cellWidth and
 * lineHeight, so each width is read straight after its SelectFont. The drawing helpers hand the x
 * of the next column from one to the next.
 */
#include "sheets/kx_contrast_sample.h"

#include "output_print_results.h"
#include "platform/code_page.h"

namespace {

constexpr std::int32_t kBlockGap = 30;

}  // namespace

void KX_ContrastSample::Prepare(const SampleParams* given) {
  KX_BaseSample::Prepare(given);
  if (params == nullptr) return;
  const std::string refFontName = params->refFontName;
  MakeReferenceSlots(params->fontSize1, NarrowToWide(refFontName));
}

ResultCode KX_ContrastSample::Draw() {
  if (surface == nullptr) return kFontTooLarge;  // nothing can be measured
  // Declared before drawing and so destroyed after it: the list fonts still exist while drawing's
  // destructor runs.
  const ReferenceFonts listFonts(*surface, params->fontSize1, refFontNames);
  const DrawingFonts drawing(*this);
  std::int64_t listWidth = 0;  // as many fonts as the list names
  for (const std::unique_ptr<SheetFont>& font : listFonts.fonts()) {
    SelectFont(font.get());
    listWidth += cellWidth;
  }
  const CodeColumn code = MeasureCodeColumn();
  const std::int32_t codeWidth = code.width, captionHeight = code.captionHeight;
  // The measuring above left another font selected. From here lineHeight, passed to PlanBlocks
  // below, is that of the font under test, not of the tallest list font.
  SelectFont(FontSlot::kFontSize1);
  const std::int32_t glyphWidth = cellWidth;
  BlockPlan plan;
  // Two glyph widths, one for the reference column and one for the font under test. With a code
  // column of 200, glyphs of 100 and two list fonts of 90, a block takes 200 + 200 + 180 + 30 =
  // 610.
  ResultCode r = PlanBlocks(lineHeight, codeWidth + 2 * glyphWidth + listWidth + kBlockGap,
                            PageWidth(), glyphWidth + codeWidth, plan);
  if (r == 0) {
    r = LayOutBlocks(plan, kBlockGap / 2, BlocksFrom::kTopMargin,
                     [&](std::int32_t x, std::int32_t top, std::size_t first, std::size_t count) {
                       const BlockRows rows = {codes, first, count, top, plan.rowPitch};
                       DrawCodeColumn(*this, x, rows, captionHeight);
                       const std::int64_t column = DrawFontColumns(
                           *this, DrawReferenceColumn(*this, x + codeWidth, rows), rows, listFonts);
                       SelectFont(FontSlot::kFontSize1);
                       // The index code counts from the start of the whole list, not of the block:
                       // row 2 of a block whose first is 40 gives kIndexCodeBase + 42.
                       for (std::size_t row = 0; row < count; ++row)
                         DrawCharClipped(column, rows.RowY(row),
                                         kIndexCodeBase + static_cast<std::uint32_t>(first + row));
                     });
  }
  return Outcome(r);
}

/*
 * Plans column blocks from the caption and glyph widths, then fills each block row by row,
 * changing fonts twice a row. The codes supply the captions only: a glyph is chosen by its
 * position in the list, so the font under test has to hold its glyphs in list order from
 * kIndexCodeBase.
 */
#include "sheets/kx_list_sample.h"

namespace {

constexpr std::int32_t kBlockGap = 60;

}  // namespace

ResultCode KX_ListSample::Draw() {
  const CodeColumn code = MeasureCodeColumn();
  const std::int32_t codeWidth = code.width, captionHeight = code.captionHeight;
  SelectFont(FontSlot::kFontSize1);
  const std::int32_t glyphWidth = cellWidth;
  BlockPlan plan;
  const ResultCode planned = PlanBlocks(lineHeight, codeWidth + glyphWidth + kBlockGap, PageWidth(),
                                        glyphWidth + codeWidth, plan);
  if (planned != 0) return Outcome(planned);
  return LayOutBlocks(plan, kBlockGap / 2, BlocksFrom::kTopMargin,
                      [&](std::int32_t x, std::int32_t top, std::size_t first, std::size_t count) {
                        cursorY = top;
                        for (std::size_t k = first; k < first + count; ++k) {
                          SelectFont(FontSlot::kCaption);
                          // Half the spare height goes above the caption: a pitch of 100 and a
                          // caption 40 high put it 30 below the row's top.
                          DrawCode(x, cursorY + (plan.rowPitch - captionHeight) / 2, codes[k]);
                          SelectFont(FontSlot::kFontSize1);
                          DrawCharClipped(x + codeWidth, cursorY,
                                          kIndexCodeBase + static_cast<std::uint32_t>(k));
                          cursorY += plan.rowPitch;
                        }
                      });
}

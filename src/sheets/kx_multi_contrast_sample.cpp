#include "sheets/kx_multi_contrast_sample.h"

#include <algorithm>

#include "output_print_results.h"
#include "platform/code_page.h"
#include "sheets/sheet_faces.h"

namespace {

constexpr std::int32_t kTitleHeight = 120;
constexpr std::int32_t kBold = 700;
constexpr std::uint32_t kSwissFamily = 0x20;
constexpr std::int32_t kBlockGap = 30;

}  // namespace

KX_MultiContrastSample::KX_MultiContrastSample() : refFontNames{u"黑体", u"宋体", u"隶书"} {
  title = u"墨岚字库-查库样张";
  subtitle = u"第一列UCS编码   第二列墨岚砚秀   第三列黑体   第四列宋体   第五列隶书";
}

void KX_MultiContrastSample::Prepare(const SampleParams* given) {
  if (surface == nullptr) return;
  params = given;
  SetPageRect();
  SlotFont(FontSlot::kTitle).CreateHeight(*surface, kTitleHeight, kBold, kSwissFamily, kSheetFace);
  MakeSmallFonts();
  const std::string refFontName = params->refFontName;
  MakeReferenceSlots(params->fontSize1, NarrowToWide(refFontName));
  NewPage();
}

ResultCode KX_MultiContrastSample::Draw() {
  if (refFontNames.empty()) return kFileNotFound;
  if (surface == nullptr) return kFontTooLarge;  // nothing can be measured
  const ReferenceFonts listFonts(*surface, params->fontSize1, refFontNames);
  const DrawingFonts drawing(*this);
  std::int64_t listWidth = 0;  // as many fonts as the list names
  std::int32_t tallest = 0;
  for (const std::unique_ptr<SheetFont>& font : listFonts.fonts()) {
    SelectFont(font.get());
    listWidth += cellWidth;
    tallest = std::max(tallest, lineHeight);
  }
  // Room for the reference column, reckoned as wide as the last list font.
  const std::int32_t lastCellWidth = cellWidth;
  listWidth += lastCellWidth;
  const CodeColumn code = MeasureCodeColumn();
  const std::int32_t codeWidth = code.width, captionHeight = code.captionHeight;
  // Blocks run from kFrameLeft to the right edge.
  const std::int32_t usableWidth = pageRect.right - kFrameLeft;
  if (lastCellWidth > 0 && Fault() == 0) columnCapacity = (usableWidth - codeWidth) / lastCellWidth;
  BlockPlan plan;
  ResultCode r = PlanBlocks(tallest, codeWidth + listWidth + kBlockGap, usableWidth,
                            listWidth + codeWidth, plan);
  if (r == 0) {
    // Rows start below the rule of the page they are on: pages before the
    // first visible one have no header, so ruleY moves once printing starts.
    r = LayOutBlocks(plan, kBlockGap / 2, BlocksFrom::kRule,
                     [&](std::int32_t x, std::int32_t top, std::size_t first, std::size_t count) {
                       const BlockRows rows = {codes, first, count, top, plan.rowPitch};
                       DrawCodeColumn(*this, x, rows, captionHeight);
                       DrawFontColumns(*this, DrawReferenceColumn(*this, x + codeWidth, rows), rows,
                                       listFonts);
                     });
  }
  return Outcome(r);
}

/*
 * Lays out and draws what the sheets have in common: page geometry, headers, character grids and
 * column blocks, on one drawing surface. The surface is set first; Prepare then stores the
 * parameters, sizes the page, makes the fonts and opens page 1, and layout goes on from there. The
 * steps share state: selecting a font sets cellWidth and lineHeight, a new page resets cursorY,
 * and a titled header moves ruleY and the page top. Hidden pages are laid out and counted like
 * visible ones, with drawing skipped. The first fault sticks and stops both drawing and paging.
 */
#include "sheets/kx_base_sample.h"

#include <algorithm>
#include <cstdio>

#include "output_print_results.h"
#include "platform/ascii_text.h"
#include "platform/code_page.h"
#include "sheets/layout_limits.h"
#include "sheets/sheet_faces.h"

namespace {

// Sizes are in tenths of a point, so 180 is 18 points.
constexpr std::int32_t kTitleFontSize = 180;
constexpr std::int32_t kSmallFontSize = 90;

}  // namespace

std::u16string CodeToText(std::uint32_t code) {
  if (code <= 0xFFFF) return std::u16string(1, static_cast<char16_t>(code));
  // U+2A6D6 leaves the offset 0x1A6D6: its upper bits 0x69 give 0xD869 and its lower ten bits
  // 0x2D6 give 0xDED6. Codes must not exceed U+10FFFF, or the first unit would leave the high
  // surrogate range.
  const std::uint32_t offset = code - 0x10000;
  return {static_cast<char16_t>(0xD800 + (offset >> 10)),
          static_cast<char16_t>(0xDC00 + (offset & 0x3FF))};
}

KX_BaseSample::KX_BaseSample() : subtitle(u"Qmr_02011.vec 2018-06-06 16:52:23") {
  // A sheet that is given no list shows these 256 codes; SetCodes replaces them and does not add
  // to them.
  for (std::uint32_t code = 0x4E00; code <= 0x4EFF; ++code) codes.push_back(code);
}

// The destructor is pure virtual to keep the class abstract, but derived destructors still call
// it, so it needs this body.
KX_BaseSample::~KX_BaseSample() = default;

void KX_BaseSample::SetSurface(DrawingSurface* target) { surface = target; }
void KX_BaseSample::SetPageFilter(bool on) { pageFilter = on; }
void KX_BaseSample::SetCodes(const CodeList& list) { codes.assign(list.begin(), list.end()); }
void KX_BaseSample::SetSecondCodes(const CodeList& list) {
  secondCodes.assign(list.begin(), list.end());
}
void KX_BaseSample::SetTitle(const std::u16string& text) { title = text; }
void KX_BaseSample::SetSubtitle(const std::u16string& text) { subtitle = text; }

void KX_BaseSample::Prepare(const SampleParams* given) {
  if (surface == nullptr) return;
  // Only the pointer is kept: the record must outlive the drawing, since row spacing and the page
  // range are read from it later.
  params = given;
  upem = params->upem;
  SetPageRect();
  SlotFont(FontSlot::kTitle).CreatePoint(*surface, kTitleFontSize, kSheetFace);
  MakeSmallFonts();
  const std::u16string face = NarrowToWide(params->fontName);
  SlotFont(FontSlot::kFontSize1).CreatePoint(*surface, params->fontSize1, face);
  SlotFont(FontSlot::kFontSize2).CreatePoint(*surface, params->fontSize2, face);
  SlotFont(FontSlot::kFontSize3).CreatePoint(*surface, params->fontSize3, face);
  // This comes last because the header of a visible page needs the page rectangle and the title
  // and subtitle fonts made above. After a bad page size it returns at once and pageNumber stays
  // 0.
  NewPage();
}

void KX_BaseSample::SetPageRect() {
  const std::int32_t width = surface->PageWidth();
  const std::int32_t height = surface->PageHeight();
  // No page is begun on a device that reports no sensible size.
  if (!IsExtent(width) || !IsExtent(height)) {
    Fail(kBadData);
    return;
  }
  // A page smaller than its two margins gives a width or height below zero; the grid and block
  // planners turn that into kFontTooLarge when not one cell or row fits.
  pageRect = {kPageMargin, kPageMargin, width - kPageMargin, height - kPageMargin};
}

void KX_BaseSample::MakeSmallFonts() {
  SlotFont(FontSlot::kSubtitle).CreatePoint(*surface, kSmallFontSize, kSheetFace);
  SlotFont(FontSlot::kCaption).CreatePoint(*surface, kSmallFontSize, kSheetFace);
}

void KX_BaseSample::MakeReferenceSlots(std::int32_t tenthsOfPoint, const std::u16string& face) {
  if (surface == nullptr) return;
  SlotFont(FontSlot::kReference)
      .CreatePoint(*surface, tenthsOfPoint, face.empty() ? kSheetFace : face);
  SlotFont(FontSlot::kReferenceExtB)
      .CreatePoint(*surface, tenthsOfPoint, face.empty() ? kSheetFaceExtB : face);
}

ResultCode KX_BaseSample::PlanBlocks(std::int32_t lineHeight, std::int64_t blockWidth,
                                     std::int32_t width, std::int64_t lastBlockRoom,
                                     BlockPlan& plan) const {
  std::int32_t rowPitch = 0;
  // The caller's plan is written only after the last check, so a failed call leaves it as it was.
  if (const ResultCode bad = RowPitch(lineHeight, rowPitch)) return bad;
  // Without measured fonts the pitch is 0: as good as a font too large.
  if (rowPitch <= 0 || blockWidth <= 0) return kFontTooLarge;
  // Columns that no device could hold, however few blocks a page has.
  if (blockWidth > kMaxExtent) return kFontTooLarge;
  const std::int32_t rows = PageHeight() / rowPitch;
  if (rows <= 0) return kFontTooLarge;
  std::int32_t perPage = width / static_cast<std::int32_t>(blockWidth);
  // With a width of 1000, blocks of 300 and a lastBlockRoom of 80, three blocks fit and the
  // remaining 100 admits a fourth. Each block then gets 1000 / 4 = 250 units, less than was asked
  // for.
  if (width % blockWidth > lastBlockRoom) ++perPage;
  // Not one block across: the spread below would divide by zero.
  if (perPage <= 0) return kFontTooLarge;
  plan.rowPitch = rowPitch;
  plan.rowsPerBlock = static_cast<std::size_t>(rows);
  const std::size_t n = codes.size();
  // Rounded up, so that a partly filled block counts: 45 codes at 20 rows make 3 blocks, and an
  // empty list makes none.
  plan.blockCount = n / plan.rowsPerBlock + (n % plan.rowsPerBlock != 0 ? 1 : 0);
  plan.blocksPerPage = perPage;
  plan.blockWidth = width / perPage;
  return 0;
}

ResultCode KX_BaseSample::LayOutBlocks(const BlockPlan& plan, std::int32_t gap, BlocksFrom from,
                                       const BlockDrawer& drawBlock) {
  const std::size_t n = codes.size();
  const std::int32_t blockHeight = plan.rowPitch * static_cast<std::int32_t>(plan.rowsPerBlock);
  ResultCode r = 0;
  std::int32_t x = kFrameLeft;
  // drawBlock returns nothing, so a fault raised inside it is seen only through fault_.
  for (std::size_t i = 0; i < plan.blockCount && r == 0 && fault_ == 0; ++i) {
    if (x + plan.blockWidth > pageRect.right) {
      r = NewPage();
      if (r == 0) x = kFrameLeft;
    }
    // Read after the page is turned: its header may have moved the rule.
    const std::int32_t top = from == BlocksFrom::kRule ? ruleY : kPageMargin;
    if (i % static_cast<std::size_t>(plan.blocksPerPage) != 0)
      DrawLine(x - gap, top, x - gap, top + blockHeight);
    if (r == 0) {
      const std::size_t first = i * plan.rowsPerBlock;
      // The last block may be short: with 45 codes and 20 rows, block 2 starts at entry 40 and
      // gets 5.
      drawBlock(x, top, first, std::min(plan.rowsPerBlock, n - first));
    }
    x += plan.blockWidth;
  }
  return Outcome(r);
}

bool KX_BaseSample::IsPageVisible() const {
  if (!pageFilter) return true;
  // Without a record there is no page range to be inside of.
  return params != nullptr && params->startPage <= pageNumber && pageNumber <= params->endPage;
}

ResultCode KX_BaseSample::RowPitch(std::int32_t height, std::int32_t& pitch) const {
  // The check and the truncation are apart so that the pitch is reckoned
  // exactly as it always was, in whatever precision the build gives it.
  if (!TruncatesToExtent(height * (params->rowSpacingFactor + 1.0))) return kBadData;
  // A height of 40 with a factor of 0.5 gives a pitch of 60; a factor of 0 keeps the line height.
  pitch = static_cast<std::int32_t>(height * (params->rowSpacingFactor + 1.0));
  return 0;
}

void KX_BaseSample::Fail(ResultCode code) {
  // Later failures are often a result of the first, so they do not replace its code.
  if (fault_ == 0) fault_ = code;
}

void KX_BaseSample::UseSheetFont(SurfaceFont font) {
  // Only the first font creates the selection. A new one for each font would take the sheet's
  // previous font for the one to give back.
  if (selection_)
    selection_->Select(font);
  else
    selection_.emplace(*surface, font);
}

std::int32_t KX_BaseSample::CheckedExtent(std::int32_t length) {
  if (IsExtent(length)) return length;
  Fail(kFontTooLarge);
  return 0;
}

void KX_BaseSample::MeasureSelectedFont() {
  const SurfaceSize size = surface->MeasureText(u"中", 1);
  // The height of the sample character serves as the cell width too, so cells are square whatever
  // the character's own width. An extent out of range leaves both at 0 with a fault set.
  cellWidth = CheckedExtent(size.cy);
  lineHeight = cellWidth;
}

void KX_BaseSample::SelectFont(FontSlot slot) { SelectFont(&SlotFont(slot)); }

// Overwrites cellWidth and lineHeight, so a caller that still needs the previous font's measures
// must copy them first.
void KX_BaseSample::SelectFont(const SheetFont* font) {
  if (surface == nullptr) return;
  UseSheetFont(font->handle());
  MeasureSelectedFont();
}

SurfaceSize KX_BaseSample::MeasureString(const std::u16string& text) {
  const SurfaceSize size =
      surface->MeasureText(text.data(), static_cast<std::int32_t>(text.size()));
  const std::int32_t width = CheckedExtent(size.cx);
  return {width, CheckedExtent(size.cy)};
}

void KX_BaseSample::PutString(std::int32_t x, std::int32_t y, const std::u16string& text) {
  // A frame stops at a text it could not measure.
  if (fault_ == 0) surface->PutText(x, y, text.data(), static_cast<std::int32_t>(text.size()));
}

void KX_BaseSample::PutTransparent(std::int32_t x, std::int32_t y, const std::u16string& text) {
  const BackgroundModeSelection transparent(*surface, kTransparentBackground);
  PutString(x, y, text);
}

bool KX_BaseSample::CanDrawAt(std::initializer_list<std::int64_t> coordinates) {
  for (const std::int64_t coordinate : coordinates) {
    // Coordinates arrive in 64 bits so that they can be checked before they are narrowed. The
    // check comes before the visibility test, so a bad point on a hidden page ends the sheet as
    // well.
    if (!IsCoordinate(coordinate)) {
      Fail(kBadData);
      return false;
    }
  }
  return CanDraw();
}

void KX_BaseSample::DrawChar(std::int64_t x, std::int64_t y, std::uint32_t code) {
  if (CanDrawAt({x, y}))
    PutTransparent(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), CodeToText(code));
}

void KX_BaseSample::DrawCharClipped(std::int64_t x, std::int64_t y, std::uint32_t code) {
  if (!CanDrawAt({x, y})) return;
  const std::u16string text = CodeToText(code);
  // The clip begins at kFrameLeft, where the header rule starts, and not at pageRect.left.
  const SurfaceRect clip = {kFrameLeft, pageRect.top, pageRect.right, pageRect.bottom};
  const BackgroundModeSelection transparent(*surface, kTransparentBackground);
  surface->PutTextClipped(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), clip,
                          text.data(), static_cast<std::int32_t>(text.size()));
}

void KX_BaseSample::DrawCode(std::int64_t x, std::int64_t y, std::uint32_t code) {
  if (!CanDrawAt({x, y})) return;
  char hex[16];
  // At least five digits, zero filled: 0x4E00 becomes 04E00 and 0x20000 stays 20000. A 32-bit code
  // has at most eight digits, which the buffer holds.
  std::snprintf(hex, sizeof hex, "%05X", static_cast<unsigned>(code));
  PutTransparent(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), AsciiToWide(hex));
}

void KX_BaseSample::DrawFrame(std::int64_t left, std::int64_t top, std::int64_t right,
                              std::int64_t bottom) {
  if (!CanDrawAt({left, top, right, bottom})) return;
  const auto l = static_cast<std::int32_t>(left), t = static_cast<std::int32_t>(top);
  const auto r = static_cast<std::int32_t>(right), b = static_cast<std::int32_t>(bottom);
  surface->MoveTo(l, t);
  surface->LineTo(r, t);
  surface->LineTo(r, b);
  surface->LineTo(l, b);
  surface->LineTo(l, t);
}

void KX_BaseSample::DrawLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  if (!CanDrawAt({x1, y1, x2, y2})) return;
  surface->MoveTo(static_cast<std::int32_t>(x1), static_cast<std::int32_t>(y1));
  surface->LineTo(static_cast<std::int32_t>(x2), static_cast<std::int32_t>(y2));
}

// Fills rows from cursorY down in the selected font and leaves cursorY one pitch below the last
// row, where the next section starts. With a page width of 1000 and cells of 150 there are 6 to a
// row, so 20 codes take 4 rows, the last holding 2.
ResultCode KX_BaseSample::DrawCodeGrid(bool useIndexCodes) {
  if (fault_ != 0) return fault_;
  // No font measured yet counts as a font too large to fit.
  if (cellWidth <= 0) return kFontTooLarge;
  const std::int32_t perRow = PageWidth() / cellWidth;
  if (perRow <= 0) return kFontTooLarge;  // also a page narrower than its margins
  std::int32_t pitch = 0;
  if (const ResultCode bad = RowPitch(lineHeight, pitch)) return bad;
  const std::size_t n = codes.size();
  const std::size_t width = static_cast<std::size_t>(perRow);
  const std::size_t rows = n / width + (n % width != 0 ? 1 : 0);
  ResultCode r = 0;
  for (std::size_t i = 0; i < rows && r == 0 && i * width < n; ++i) {
    // Only the line height has to fit, not the whole pitch: the extra spacing of a page's last row
    // may pass the bottom edge.
    if (cursorY + lineHeight > pageRect.bottom) r = NewPage();
    for (std::size_t j = 0; j < width && r == 0; ++j) {
      const std::size_t k = i * width + j;
      if (k >= n) break;
      // An index code depends on the position in the list, not on the code stored there: entry 5
      // is drawn as 0x4E05. The list must hold no more than kIndexCodeCount entries to stay in
      // that range.
      const std::uint32_t character =
          useIndexCodes ? kIndexCodeBase + static_cast<std::uint32_t>(k) : codes[k];
      DrawChar(pageRect.left + static_cast<std::int32_t>(j) * cellWidth, cursorY, character);
    }
    cursorY += pitch;
  }
  return Outcome(r);
}

// Closes the current page if it is due and opens the next. With the filter on and a range of 2 to
// 3, the first call starts nothing, the second starts page 2, the third ends page 2 and starts
// page 3, and the fourth only counts page 4, leaving page 3 open.
ResultCode KX_BaseSample::NewPage() {
  if (fault_ != 0) return fault_;
  ResultCode r = 0;
  // Pages are ended only inside [startPage, endPage): the page numbered
  // endPage, like the sheet's last page, ends with the document.
  if (pageNumber != 0 && params != nullptr && params->startPage <= pageNumber &&
      pageNumber < params->endPage) {
    if (surface->EndPage() < 0) r = kEndPageFailed;
  }
  // Counted whether the page is visible or not, and also when ending the previous one failed.
  ++pageNumber;
  if (IsPageVisible()) {
    if (r == 0 && surface->StartPage() < 0) r = kStartPageFailed;
    if (r == 0) {
      // Set before the header is drawn, because a titled header moves the cursor on to the rule.
      cursorY = pageRect.top;
      DrawPageFrame();
    }
  } else {
    // No header is drawn here, so the page starts at pageRect.top as it stands: the top margin
    // until a titled header has moved it.
    cursorY = pageRect.top;
  }
  return Outcome(r);
}

void KX_BaseSample::DrawPageFrame() {
  if (!CanDraw()) return;
  DrawHeader();
  // Drawn after the header, which may just have set ruleY.
  DrawLine(kFrameLeft, ruleY, pageRect.right, ruleY);
}

void KX_BaseSample::DrawHeader() {
  // Header lines are centred on a page width from kFrameLeft.
  const auto centred = [this](std::int32_t width) {
    // On a page width of 1000, a text 300 wide starts 350 right of kFrameLeft. A text wider than
    // the page starts left of it.
    return kFrameLeft + (PageWidth() - width) / 2;
  };
  const SheetFont& subtitleFont = SlotFont(FontSlot::kSubtitle);
  // A selection of its own, which does not touch cellWidth and lineHeight: a page turned in the
  // middle of a grid must leave the grid's font and cell size unchanged.
  FontSelection header(*surface,
                       (title.empty() ? subtitleFont : SlotFont(FontSlot::kTitle)).handle());
  if (!title.empty()) {
    const SurfaceSize t = MeasureString(title);
    PutString(centred(t.cx), kTitleTop, title);
    const std::int32_t subtitleY = kTitleTop + t.cy + kTitleGap;
    header.Select(subtitleFont.handle());
    const SurfaceSize s = MeasureString(subtitle);
    PutString(centred(s.cx), subtitleY, subtitle);
    ruleY = subtitleY + s.cy + kRuleGap;
    // The page area shrinks to what lies below the rule, for this page and those after it. The
    // positions are reckoned from kTitleTop, so drawing the same header again does not move it
    // further.
    pageRect.top = ruleY;
    cursorY = ruleY;
  } else {
    const SurfaceSize s = MeasureString(subtitle);
    // Without a title the subtitle sits inside the top margin, ending kRuleGap above it, and the
    // rule and page area stay where they are.
    PutString(centred(s.cx), kPageMargin - s.cy - kRuleGap, subtitle);
  }
  char number[32];
  std::snprintf(number, sizeof number, "- %d -", static_cast<int>(pageNumber));
  const std::u16string text = AsciiToWide(number);
  const SurfaceSize f = MeasureString(text);
  // Both branches leave the subtitle font selected for the page number, which goes into the bottom
  // margin, just below the page area.
  PutString(centred(f.cx), pageRect.bottom, text);
}

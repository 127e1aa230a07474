/*
 * Sets glyphs in cells of equal width, walking the code list once and starting a new page when the
 * next line would not fit. The codes decide only the line breaks; the glyph drawn depends on the
 * position i alone. Draw selects the font first because LayOutLines relies on its cellWidth and
 * lineHeight.
 */
#include "sheets/kx_text_sample.h"

#include <algorithm>

#include "output_print_results.h"

// Matches by value, so every occurrence of a listed code counts; i must be below codes.size().
bool KX_TextSample::StartsLine(std::size_t i) const {
  return std::find(secondCodes.begin(), secondCodes.end(), codes[i]) != secondCodes.end();
}

ResultCode KX_TextSample::Draw() {
  SelectFont(FontSlot::kFontSize1);
  return Outcome(LayOutLines());
}

ResultCode KX_TextSample::LayOutLines() {
  if (cellWidth <= 0) return kFontTooLarge;  // nothing measured
  const std::int32_t columns = PageWidth() / cellWidth;
  if (columns <= 0) return kFontTooLarge;  // also a page narrower than its margins
  std::int32_t pitch = 0;
  if (const ResultCode bad = RowPitch(lineHeight, pitch)) return bad;
  const std::size_t n = codes.size();
  ResultCode r = 0;
  std::size_t i = 0;
  // Ends because columns is at least 1 and a line's first cell is never tested for a break: each
  // pass without an error draws a glyph.
  while (i < n && r == 0) {
    if (cursorY + lineHeight > pageRect.bottom) r = NewPage();
    for (std::int32_t c = 0; c < columns && r == 0 && i < n; ++c) {
      // Only entries that would continue a line are tested: no empty lines.
      if (i > 0 && c > 0 && StartsLine(i)) break;
      DrawChar(pageRect.left + c * cellWidth, cursorY,
               kIndexCodeBase + static_cast<std::uint32_t>(i));
      ++i;
    }
    if (i < n) cursorY += pitch;
  }
  return r;
}

#include "sheets/kx_library_sample.h"

#include <cstdio>

#include "output_print_results.h"
#include "platform/ascii_text.h"
#include "sheets/library_repertoires.h"

namespace {

constexpr std::size_t kGroupSize = 256;

}  // namespace

ResultCode KX_LibrarySample::Draw() {
  SelectFont(FontSlot::kFontSize1);
  codes.clear();
  const std::int32_t type = params == nullptr ? -1 : params->libraryType;
  if (!IsLibraryType(type)) return Outcome(kUnknownLibraryType);
  codes = LibraryRepertoire(type);
  return Outcome(type == 0 ? DrawCodeGrid(false) : DrawGroups());
}

void KX_LibrarySample::DrawGroupNumber(std::size_t group) {
  // The range decides even with the page filter off.
  if (surface == nullptr || Fault() != 0 || pageNumber < params->startPage ||
      pageNumber > params->endPage)
    return;
  char number[16];
  std::snprintf(number, sizeof number, "%03d", static_cast<int>(group));
  const std::u16string text = AsciiToWide(number);
  surface->PutTextClipped((pageRect.left + pageRect.right) / 2, cursorY, pageRect, text.data(),
                          static_cast<std::int32_t>(text.size()));
}

ResultCode KX_LibrarySample::DrawGroups() {
  // Also a page narrower than its margins.
  if (cellWidth <= 0 || PageWidth() / cellWidth <= 0) return kFontTooLarge;
  std::int32_t pitch = 0;
  if (const ResultCode bad = RowPitch(lineHeight, pitch)) return bad;
  ResultCode r = 0;
  std::int32_t x = kFrameLeft;
  for (std::size_t i = 0; i < codes.size() && r == 0; ++i) {
    // One line height only: a group's empty line, number and first row may
    // reach below the bottom.
    if (cursorY + lineHeight > pageRect.bottom) r = NewPage();
    if (i % kGroupSize == 0 && r == 0) {
      cursorY += lineHeight;
      DrawGroupNumber(i / kGroupSize);
      cursorY += pitch;
      x = kFrameLeft;
    }
    if (r != 0) break;
    DrawChar(x, cursorY, codes[i]);
    // The glyph that reaches past the right edge is still drawn whole.
    if (x + cellWidth > pageRect.right) {
      x = kFrameLeft;
      cursorY += pitch;
    } else {
      x += cellWidth;
    }
  }
  return r;
}

#ifndef OUTPUT_PRINT_KXOP_REVIEW_CORE_OVERLAY_SHEET_H
#define OUTPUT_PRINT_KXOP_REVIEW_CORE_OVERLAY_SHEET_H

#include <filesystem>
#include <string>

#include "glyph_comparison.h"

// The geometry of a contact sheet of changed glyphs: a line naming the
// colours, then cells in rows of `columns`, each a glyph's em square with a
// margin around it and its code under it.
struct OverlayLayout {
  int pixelsPerEm = 160;
  int columns = 10;

  int Margin() const { return pixelsPerEm / 8; }
  int LabelHeight() const { return pixelsPerEm / 5; }
  int CellWidth() const { return pixelsPerEm + 2 * Margin(); }
  int CellHeight() const { return pixelsPerEm + 2 * Margin() + LabelHeight(); }
  int HeaderHeight() const { return LabelHeight() + Margin(); }
  // Of a sheet of `cells` cells; the sheet is wider where its legend is.
  int Width(size_t cells) const;
  int Height(size_t cells) const;
  // The top left corner of cell i.
  int CellLeft(size_t i) const;
  int CellTop(size_t i) const;
};

// The colours: red where only the old glyph inks, blue where only the new
// one does, black where both do; a green frame around where they differ at
// the proofing size, so that a change too small to see here is found.
constexpr uint8_t kOldOnly[3] = {255, 0, 0};
constexpr uint8_t kNewOnly[3] = {0, 0, 255};
constexpr uint8_t kChangedArea[3] = {0, 160, 0};

// Writes the changed glyphs of a comparison as a PNG contact sheet, one cell
// each in the comparison's order, the old and the new glyph one over the other at their
// origins, both scaled to the layout's em. Codes are set in labelFont.
// False, with the reason in error, when there is no changed glyph, the
// label font cannot be opened or the file cannot be written.
bool WriteOverlaySheet(const std::filesystem::path& png, const Comparison& comparison,
                       const std::filesystem::path& labelFont, const OverlayLayout& layout,
                       std::string& error);

#endif  // OUTPUT_PRINT_KXOP_REVIEW_CORE_OVERLAY_SHEET_H

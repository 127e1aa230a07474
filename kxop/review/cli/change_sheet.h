#ifndef OUTPUT_PRINT_KXOP_REVIEW_CLI_CHANGE_SHEET_H
#define OUTPUT_PRINT_KXOP_REVIEW_CLI_CHANGE_SHEET_H

#include <cstdint>

#include "glyph_comparison.h"
#include "sheet_plot.h"

// The page of kxop's own change sheet: an A4 page's printable part at 600
// dots an inch, a row of cells for each glyph that changed, was added or
// was removed, in the summary's order.
struct ChangeSheetLayout {
  int32_t pageWidth = 4600;
  int32_t pageHeight = 6600;
  int32_t cell = 800;  // a side of each cell
  int32_t gap = 100;   // between cells
  int32_t rowHeight = 1100;
  int32_t captionTenths = 120;
  int32_t labelTenths = 80;
  // The magnified cell shows at least this many units of the new em across,
  // so that a one-unit change is 1/16 of the cell, about 3 mm.
  double fewestUnitsMagnified = 16;
  size_t mostRows = 600;  // a hundred pages

  size_t RowsPerPage() const { return static_cast<size_t>(pageHeight / rowHeight); }
};

struct VersionFrame {
  int16_t ascender = 880;
};

// The sheet: each row is captioned with the code and what changed and by how
// much ("U+54C0 outline, 1.0 units, 0.07‰", "U+6C28 added", "U+5509
// removed"), then holds the old glyph's outline, the new one's (an empty
// cell where a version has none) and, for a changed one, where they differ
// magnified, the old outline dotted over the new one: the square around
// the point where the outlines lie farthest apart, eight times that
// distance across (or where the advances end, when only they changed),
// which a dotted frame marks in the first two cells. Rows past mostRows are
// counted on the last page.
SheetPlot ChangeSheet(const Comparison& comparison, const VersionFrame& before,
                      const VersionFrame& after, const ChangeSheetLayout& layout = {});

#endif  // OUTPUT_PRINT_KXOP_REVIEW_CLI_CHANGE_SHEET_H

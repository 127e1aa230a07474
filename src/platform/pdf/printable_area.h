#ifndef OUTPUT_PRINT_PLATFORM_PDF_PRINTABLE_AREA_H
#define OUTPUT_PRINT_PLATFORM_PDF_PRINTABLE_AREA_H

#include <cstdint>

// The sample printer's A4 page as its PPD (tools/wine_printer) gives it: the
// paper in points, and the printable area, whose top-left corner is device
// unit (0, 0) and whose size is HORZRES x VERTRES at the printer's dpi.
struct PrintableArea {
  double paperWidth;   // points
  double paperHeight;  // points
  double left;         // points from the paper's left edge
  double top;          // points from the paper's top edge
  std::int32_t unitsWide;
  std::int32_t unitsHigh;
  int dpi;
};

// Landscape is A4 across, the area turned with it.
PrintableArea A4PrintableArea(bool landscape);

#endif  // OUTPUT_PRINT_PLATFORM_PDF_PRINTABLE_AREA_H

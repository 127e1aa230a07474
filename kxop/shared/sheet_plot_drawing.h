#ifndef OUTPUT_PRINT_KXOP_SHARED_SHEET_PLOT_DRAWING_H
#define OUTPUT_PRINT_KXOP_SHARED_SHEET_PLOT_DRAWING_H

#include <string>

#include "output_print.h"
#include "sheet_plot.h"

// Draws every page of the plot on the surface, each between StartPage and
// EndPage, scaled to fit the surface's page with its proportions kept, its
// texts in face. False, with the call and its value in failed, when the
// surface fails a page; the fonts and the pen it made are released either way.
bool DrawSheetPlot(const SheetPlot& plot, DrawingSurface& surface, const std::u16string& face,
                   std::string& failed);

#endif  // OUTPUT_PRINT_KXOP_SHARED_SHEET_PLOT_DRAWING_H

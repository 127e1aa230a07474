#ifndef OUTPUT_PRINT_KXOP_SHARED_SHEET_PLOT_H
#define OUTPUT_PRINT_KXOP_SHARED_SHEET_PLOT_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A sheet of kxop's own that no sheet kind of the DLL makes (the changed
// glyphs captioned and magnified: kxop_review lays it out, kxop.exe prints
// it through the printer), as the drawing calls of a DrawingSurface in the
// units of a page of `width` by `height`. As text, UTF-8, a call a line:
//   kxop-sheet WIDTH HEIGHT
//   page
//   text X Y TENTHS_OF_A_POINT TEXT...
//   line X1 Y1 X2 Y2
//   dotted X1 Y1 X2 Y2
enum class PlotCall { Page, Text, Line, Dotted };

struct PlotItem {
  PlotCall call = PlotCall::Page;
  std::int32_t x1 = 0;
  std::int32_t y1 = 0;
  std::int32_t x2 = 0;  // lines
  std::int32_t y2 = 0;
  std::int32_t size = 0;  // text, in tenths of a point
  std::string text;       // UTF-8
};

struct SheetPlot {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<PlotItem> items;
};

// Limits of what a sheet plot may hold.
constexpr std::int32_t kMostPlotExtent = 100000;
constexpr std::size_t kMostPlotItems = 2000000;
constexpr std::size_t kMostPlotTextBytes = 400;
constexpr std::int32_t kFewestPlotTenths = 10;
constexpr std::int32_t kMostPlotTenths = 2000;

std::string FormatSheetPlot(const SheetPlot& plot);

// Nothing, with the line at fault in error, for a text that is not a plot
// within the limits: every point on its page, every call but the first
// page's on a page begun, texts without control characters (ill-formed
// UTF-8 prints as U+FFFD).
std::optional<SheetPlot> ParseSheetPlot(const std::string& text, std::string& error);

#endif  // OUTPUT_PRINT_KXOP_SHARED_SHEET_PLOT_H

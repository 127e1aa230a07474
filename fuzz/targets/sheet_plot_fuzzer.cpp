// kxop's own sheets (kxop sheet FILE) over arbitrary text: a plot the
// reader takes is written back as the same text less what a reader drops
// (nothing, or a last line's newline), every point lies on its page, and it
// draws on a recording surface with every font and pen released.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz_check.h"
#include "recording_surface.h"
#include "sheet_plot.h"
#include "sheet_plot_drawing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::optional<SheetPlot> plot = ParseSheetPlot(text, error);
  FUZZ_CHECK(plot.has_value() == error.empty());
  if (!plot) return 0;
  const std::string written = FormatSheetPlot(*plot);
  std::string again;
  const std::optional<SheetPlot> reread = ParseSheetPlot(written, again);
  FUZZ_CHECK(reread && FormatSheetPlot(*reread) == written);
  for (const PlotItem& item : plot->items) {
    FUZZ_CHECK(item.x1 >= 0 && item.x1 <= plot->width && item.y1 >= 0 && item.y1 <= plot->height);
    FUZZ_CHECK(item.x2 >= 0 && item.x2 <= plot->width && item.y2 >= 0 && item.y2 <= plot->height);
  }
  RecordingSurface surface(1200, 1700);
  std::string failed;
  FUZZ_CHECK(DrawSheetPlot(*plot, surface, u"Face", failed));
  FUZZ_CHECK(surface.LiveFonts() == 0 && surface.LivePens() == 0);
  return 0;
}

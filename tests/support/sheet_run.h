#ifndef OUTPUT_PRINT_TESTS_SHEET_RUN_H
#define OUTPUT_PRINT_TESTS_SHEET_RUN_H

#include <string>
#include <vector>

#include "recording_surface.h"
#include "sheets/kx_base_sample.h"

// A sheet kind with its font slots opened up for checks.
template <class Sheet>
class Opened : public Sheet {
 public:
  SurfaceFont FontAt(FontSlot slot) const { return this->SlotFont(slot).handle(); }
};

// n codes from first on, ascending.
CodeList Consecutive(std::uint32_t first, std::uint32_t n);

// Sets the surface, the page filter (off unless asked), prepares and draws.
ResultCode PrepareAndDraw(KX_BaseSample& sheet, RecordingSurface& surface,
                          const SampleParams& params, bool filter = false);

// A recorded call parsed back: its name ("Text", "Clipped", "MoveTo",
// "LineTo", "StartPage", ...), the point it names, and for texts the font
// size and the text.
struct Recorded {
  std::string call;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t size = 0;
  std::string text;

  bool IsText() const { return call == "Text" || call == "Clipped"; }
};
std::vector<Recorded> Parsed(const RecordingSurface& surface);

// A sheet of column blocks in short: pages begun ("|"), separators ("s"
// and x) and blocks ("b", x, ":" rows), a block known by the x of its codes
// (caption font, size 90) from firstCodeY down. The rule under the header at
// ruleY and the page numbers are left out.
std::string Blocks(const RecordingSurface& surface, std::int32_t firstCodeY, std::int32_t ruleY);

#endif  // OUTPUT_PRINT_TESTS_SHEET_RUN_H

#include "platform/pdf/printable_area.h"

#include <cmath>

// OP_PPD_* come from the PPD, read when the build is configured.
PrintableArea A4PrintableArea(bool landscape) {
  constexpr double kPaper[2] = {OP_PPD_A4_PAPER};
  constexpr double kArea[4] = {OP_PPD_A4_IMAGEABLE};  // llx lly urx ury, from the bottom
  constexpr int kDpi = OP_PPD_DPI;
  const double left = kArea[0];
  const double right = kPaper[0] - kArea[2], top = kPaper[1] - kArea[3];
  const auto units = [](double points) {
    return static_cast<std::int32_t>(std::lround(points * kDpi / 72.0));
  };
  const double wide = kArea[2] - kArea[0], high = kArea[3] - kArea[1];
  if (!landscape) return {kPaper[0], kPaper[1], left, top, units(wide), units(high), kDpi};
  // The page turned a quarter counter-clockwise: its top edge comes to the
  // left, its right edge to the top.
  return {kPaper[1], kPaper[0], top, right, units(high), units(wide), kDpi};
}

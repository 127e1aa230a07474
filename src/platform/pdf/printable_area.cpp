#include "platform/pdf/printable_area.h"

// OP_PPD_* come from the PPD, read when the build is configured. Wine's
// PostScript driver puts each edge of the imageable area on the whole device
// unit at or below it and measures the page between those edges (A4:
// 4758 x 6816, not the 6817 that rounding 818 pt would give).
PrintableArea A4PrintableArea(bool landscape) {
  constexpr double kPaper[2] = {OP_PPD_A4_PAPER};
  constexpr double kArea[4] = {OP_PPD_A4_IMAGEABLE};  // llx lly urx ury, from the bottom
  constexpr int kDpi = OP_PPD_DPI;
  const auto units = [](double points) { return static_cast<std::int32_t>(points * kDpi / 72.0); };
  const auto points = [](std::int32_t units) { return units * 72.0 / kDpi; };
  const std::int32_t left = units(kArea[0]), bottom = units(kArea[1]);
  const std::int32_t right = units(kArea[2]), top = units(kArea[3]);
  const double leftMargin = points(left), topMargin = kPaper[1] - points(top);
  if (!landscape)
    return {kPaper[0], kPaper[1], leftMargin, topMargin, right - left, top - bottom, kDpi};
  // Across, the driver puts device (0, 0) at the area's lower left corner,
  // x running up the paper and y to the right: turned upright, the paper's
  // bottom edge is on the left and its left edge on top.
  return {kPaper[1], kPaper[0], points(bottom), leftMargin, top - bottom, right - left, kDpi};
}

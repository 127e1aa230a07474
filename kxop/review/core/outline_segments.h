#pragma once

#include <vector>

#include "glyph_set.h"

namespace review {

struct OutlinePoint {
  double x = 0;
  double y = 0;
  bool onCurve = true;
};

struct OutlineSegment {
  OutlinePoint from;
  OutlinePoint to;
};

// The contours of a glyph scaled by `scale` as straight segments, each
// quadratic piece cut into pieces that stray less than `flatness` (in the
// scaled units) from it.
std::vector<OutlineSegment> flattenedOutline(const suite::Glyph& glyph, double scale,
                                             double flatness);

// The shortest distance from a point to a segment.
double distanceToSegment(const OutlinePoint& p, const OutlineSegment& s);

}  // namespace review

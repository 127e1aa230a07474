#ifndef OUTPUT_PRINT_KXOP_REVIEW_CORE_OUTLINE_SEGMENTS_H
#define OUTPUT_PRINT_KXOP_REVIEW_CORE_OUTLINE_SEGMENTS_H

#include <vector>

#include "glyph_set.h"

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
std::vector<OutlineSegment> FlattenedOutline(const suite::Glyph& glyph, double scale,
                                             double flatness);

// The shortest distance from a point to a segment.
double DistanceToSegment(const OutlinePoint& p, const OutlineSegment& s);

#endif  // OUTPUT_PRINT_KXOP_REVIEW_CORE_OUTLINE_SEGMENTS_H

#pragma once

#include "glyph_set.h"

namespace review {

// A rectangle in font units, x to the right and y up from the origin.
struct UnitBox {
  double left = 0;
  double bottom = 0;
  double right = 0;
  double top = 0;

  bool holds(double x, double y) const {
    return x >= left && x <= right && y >= bottom && y <= top;
  }
};

// The largest distance between two outlines laid one on the other at their
// origins, each scaled by its factor into one space of units: the farthest
// any point of either outline (its curves flattened within a twentieth of a
// unit, taken every half unit) lies from the other outline, counting only
// the points inside `within`, where the two are drawn differently. When
// one of them has no contours it is the farthest the other's points lie
// from the origin.
double largestDistance(const suite::Glyph& a, double scaleA, const suite::Glyph& b, double scaleB,
                       const UnitBox& within);

}  // namespace review

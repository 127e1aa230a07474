#pragma once

#include <optional>
#include <vector>

#include "glyph_set.h"

namespace glyph_maker {

struct PointF {
    double x = 0;
    double y = 0;
};

// A cubic Bézier curve from start to end.
struct Cubic {
    PointF start, control1, control2, end;
};

// A cubic that would need more quadratic pieces than this is refused.
constexpr int kMaxQuadraticPieces = 100;

// The control points (off the curve, rounded to whole units) of a quadratic
// spline that runs from cubic.start to cubic.end; between two neighbouring
// controls the format implies an on-curve point at their midpoint. The
// cubic is cut into n pieces of equal parameter length, each replaced by
// one quadratic, and n is the smallest count for which the spline stays
// within `tolerance` of the cubic and every control rounds to a value
// inside ±kMaxCoordinate. The tolerance bounds the spline before rounding;
// rounding the controls moves it by at most half a unit in x and in y.
// nullopt when no spline of at most kMaxQuadraticPieces pieces qualifies,
// or the tolerance is not positive.
std::optional<std::vector<suite::Point>> quadraticControls(const Cubic& cubic, double tolerance);

}  // namespace glyph_maker

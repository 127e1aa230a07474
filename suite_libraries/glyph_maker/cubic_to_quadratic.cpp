#include "cubic_to_quadratic.h"

#include <cmath>

namespace glyph_maker {

namespace {

PointF operator+(PointF a, PointF b) { return {a.x + b.x, a.y + b.y}; }
PointF operator-(PointF a, PointF b) { return {a.x - b.x, a.y - b.y}; }
PointF operator*(PointF a, double k) { return {a.x * k, a.y * k}; }
PointF midpoint(PointF a, PointF b) { return (a + b) * 0.5; }
double squaredLength(PointF a) { return a.x * a.x + a.y * a.y; }

// The part of the cubic between parameters t and t + h, as a cubic of its own.
Cubic pieceOf(const Cubic& c, double t, double h) {
    // c(t) = c.start + b t + e t² + d t³
    const PointF b = (c.control1 - c.start) * 3;
    const PointF e = (c.control2 - c.control1 * 2 + c.start) * 3;
    const PointF d = c.end - c.start + (c.control1 - c.control2) * 3;
    const PointF at = c.start + (b + (e + d * t) * t) * t;
    const PointF slope = (b + (e * 2 + d * (3 * t)) * t) * h;  // h c'(t)
    const PointF bend = (e + d * (3 * t)) * (h * h);           // h² c''(t) / 2
    const PointF jerk = d * (h * h * h);
    return {at, at + slope * (1.0 / 3), at + slope * (2.0 / 3) + bend * (1.0 / 3), at + slope + bend + jerk};
}

// Halvings before a bound that is still undecided counts as exceeded.
constexpr int kBoundDepth = 8;

// Whether the cubic with control points d0..d3 (the difference of two
// curves, |d0| and |d3| already within) stays within the distance whose
// square is limit2: control points within prove it (the curve lies in
// their hull), a midpoint beyond refutes it, otherwise both halves decide.
bool staysWithin(PointF d0, PointF d1, PointF d2, PointF d3, double limit2, int depth) {
    if (squaredLength(d1) <= limit2 && squaredLength(d2) <= limit2) return true;
    const PointF d01 = midpoint(d0, d1), d12 = midpoint(d1, d2), d23 = midpoint(d2, d3);
    const PointF d012 = midpoint(d01, d12), d123 = midpoint(d12, d23);
    const PointF middle = midpoint(d012, d123);
    if (squaredLength(middle) > limit2 || depth == 0) return false;
    return staysWithin(d0, d01, d012, middle, limit2, depth - 1) &&
           staysWithin(middle, d123, d23, d3, limit2, depth - 1);
}

// One quadratic per piece. A piece's start tangent and its end tangent each
// suggest a control (exact when the piece is a quadratic); the first piece
// takes the start's, the last the end's, so the cubic's end tangents are
// kept, and the pieces between blend the two. A single piece takes their
// mean, the quadratic through the cubic's middle.
std::vector<PointF> splineControls(const std::vector<Cubic>& pieces) {
    const size_t n = pieces.size();
    std::vector<PointF> controls;
    for (size_t i = 0; i < n; ++i) {
        const Cubic& piece = pieces[i];
        const PointF fromStart = piece.start + (piece.control1 - piece.start) * 1.5;
        const PointF fromEnd = piece.end + (piece.control2 - piece.end) * 1.5;
        const double weight = n == 1 ? 0.5 : static_cast<double>(i) / static_cast<double>(n - 1);
        controls.push_back(fromStart + (fromEnd - fromStart) * weight);
    }
    return controls;
}

// The controls of the n-piece spline when it stays within the distance
// whose square is limit2 of the cubic, compared piece by piece at equal
// parameters (which bounds the distance between the curves).
std::optional<std::vector<PointF>> splineWithin(const Cubic& cubic, int n, double limit2) {
    std::vector<Cubic> pieces;
    for (int i = 0; i < n; ++i) pieces.push_back(pieceOf(cubic, static_cast<double>(i) / n, 1.0 / n));
    const std::vector<PointF> controls = splineControls(pieces);
    PointF from = cubic.start;
    for (int i = 0; i < n; ++i) {
        const PointF to = i + 1 < n ? midpoint(controls[i], controls[i + 1]) : cubic.end;
        const Cubic& piece = pieces[i];
        // The quadratic (from, control, to) written as a cubic, minus the piece.
        const PointF d0 = from - piece.start;
        const PointF d1 = from + (controls[i] - from) * (2.0 / 3) - piece.control1;
        const PointF d2 = to + (controls[i] - to) * (2.0 / 3) - piece.control2;
        const PointF d3 = to - piece.end;
        if (squaredLength(d3) > limit2 || !staysWithin(d0, d1, d2, d3, limit2, kBoundDepth)) return std::nullopt;
        from = to;
    }
    return controls;
}

std::optional<std::vector<suite::Point>> roundedIntoRange(const std::vector<PointF>& controls) {
    constexpr double kLimit = suite::kMaxCoordinate + 0.5;  // rounds to kMaxCoordinate at most
    std::vector<suite::Point> points;
    for (const PointF& c : controls) {
        if (!(std::fabs(c.x) < kLimit && std::fabs(c.y) < kLimit)) return std::nullopt;
        points.push_back({static_cast<int16_t>(std::lround(c.x)), static_cast<int16_t>(std::lround(c.y)), false});
    }
    return points;
}

}  // namespace

std::optional<std::vector<suite::Point>> quadraticControls(const Cubic& cubic, double tolerance) {
    if (!(tolerance > 0)) return std::nullopt;
    const double limit2 = tolerance * tolerance;
    for (int n = 1; n <= kMaxQuadraticPieces; ++n) {
        if (const std::optional<std::vector<PointF>> controls = splineWithin(cubic, n, limit2)) {
            if (std::optional<std::vector<suite::Point>> points = roundedIntoRange(*controls)) return points;
        }
    }
    return std::nullopt;
}

}  // namespace glyph_maker

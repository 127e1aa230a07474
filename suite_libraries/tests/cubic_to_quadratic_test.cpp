#include "cubic_to_quadratic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <sstream>
#include <string>

namespace {

using glyph_maker::Cubic;
using glyph_maker::PointF;
using glyph_maker::quadraticControls;

// Rounding each control to whole units moves the spline by at most this.
const double kRounding = std::sqrt(0.5);

PointF lerp(PointF a, PointF b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
PointF toF(const suite::Point& p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

PointF cubicAt(const Cubic& c, double t) {
    const PointF a = lerp(c.start, c.control1, t), b = lerp(c.control1, c.control2, t), d = lerp(c.control2, c.end, t);
    return lerp(lerp(a, b, t), lerp(b, d, t), t);
}

// The farthest the spline strays from the cubic at matching parameters:
// piece i of n against the cubic between t = i/n and (i + 1)/n, the
// parameter running evenly through both. This bounds the distance between
// the two curves. On-curve points are implied midway between neighbouring
// controls, as a TrueType rasterizer reads them.
double distanceBetween(const Cubic& cubic, const std::vector<suite::Point>& controls) {
    const size_t n = controls.size();
    double farthest = 0;
    PointF from = cubic.start;
    for (size_t i = 0; i < n; ++i) {
        const PointF control = toF(controls[i]);
        const PointF to = i + 1 < n ? lerp(control, toF(controls[i + 1]), 0.5) : cubic.end;
        for (int j = 0; j <= 200; ++j) {
            const double s = j / 200.0;
            const PointF q = lerp(lerp(from, control, s), lerp(control, to, s), s);
            const PointF c = cubicAt(cubic, (static_cast<double>(i) + s) / static_cast<double>(n));
            farthest = std::max(farthest, std::hypot(q.x - c.x, q.y - c.y));
        }
        from = to;
    }
    return farthest;
}

double distanceToSegment(PointF p, PointF a, PointF b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    const double t = length2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

std::string describe(const Cubic& c) {
    std::ostringstream text;
    for (const PointF& p : {c.start, c.control1, c.control2, c.end}) text << '(' << p.x << ' ' << p.y << ')';
    return text.str();
}

// The cubic that draws the quadratic (start, control, end).
Cubic raised(PointF start, PointF control, PointF end) {
    return {start, lerp(start, control, 2.0 / 3), lerp(end, control, 2.0 / 3), end};
}

TEST(CubicToQuadratic, ACubicThatIsAQuadraticGivesItsOwnControl) {
    const struct {
        PointF start, control, end;
    } cases[] = {
        {{0, 0}, {300, 600}, {600, 0}},
        {{-120, 45}, {17, -3}, {999, 1000}},
        {{16000, -16383}, {16383, 16383}, {-16383, 16000}},  // at the edges of the range
        {{10, 10}, {10, 10}, {500, 20}},                     // control on the start: a straight line
    };
    for (const auto& c : cases) {
        const Cubic cubic = raised(c.start, c.control, c.end);
        const std::optional<std::vector<suite::Point>> controls = quadraticControls(cubic, 0.01);
        ASSERT_TRUE(controls) << describe(cubic);
        ASSERT_EQ(controls->size(), 1u) << describe(cubic);
        EXPECT_EQ(toF((*controls)[0]).x, c.control.x) << describe(cubic);
        EXPECT_EQ(toF((*controls)[0]).y, c.control.y) << describe(cubic);
    }
}

// Random cubics at a glyph's scale, and at ten times it with ten times the
// tolerance, where rounding to whole units weighs little; then degenerate
// ones: a point, straight lines with handles inside and beyond their ends,
// a cusp, a loop.
TEST(CubicToQuadratic, SplinesStayWithinTheToleranceAndKeepTheEndTangents) {
    struct Case {
        Cubic cubic;
        double tolerance;
    };
    std::vector<Case> cases;
    std::mt19937 random(15);
    for (const double scale : {1.0, 10.0}) {
        std::uniform_real_distribution<double> coordinate(-1000 * scale, 1000 * scale);
        for (int i = 0; i < 150; ++i) {
            PointF p[4];
            for (PointF& point : p) point = {std::round(coordinate(random)), std::round(coordinate(random))};
            cases.push_back({{p[0], p[1], p[2], p[3]}, 0.5 * scale});
        }
    }
    const Cubic degenerate[] = {
        {{40, 40}, {40, 40}, {40, 40}, {40, 40}}, {{0, 0}, {100, 50}, {300, 150}, {400, 200}},
        {{0, 0}, {0, 0}, {0, 0}, {400, 0}},       {{0, 0}, {-300, 0}, {700, 0}, {400, 0}},
        {{0, 0}, {300, 300}, {0, 300}, {300, 0}}, {{0, 0}, {600, 500}, {-200, 500}, {400, 0}},
    };
    for (const Cubic& cubic : degenerate) cases.push_back({cubic, 0.5});

    int split = 0;
    for (const Case& c : cases) {
        const std::optional<std::vector<suite::Point>> controls = quadraticControls(c.cubic, c.tolerance);
        ASSERT_TRUE(controls) << describe(c.cubic);
        EXPECT_LE(distanceBetween(c.cubic, *controls), c.tolerance + kRounding + 0.01) << describe(c.cubic);
        if (controls->size() < 2) continue;
        ++split;
        // The first control lies on the start tangent, the last on the end tangent.
        const PointF first = toF(controls->front()), last = toF(controls->back());
        const Cubic& k = c.cubic;
        if (std::hypot(k.control1.x - k.start.x, k.control1.y - k.start.y) > 0) {
            EXPECT_LE(distanceToSegment(first, k.start, lerp(k.start, k.control1, 1e4)), kRounding) << describe(k);
        }
        if (std::hypot(k.control2.x - k.end.x, k.control2.y - k.end.y) > 0) {
            EXPECT_LE(distanceToSegment(last, k.end, lerp(k.end, k.control2, 1e4)), kRounding) << describe(k);
        }
    }
    EXPECT_GT(split, 100);  // the random cubics did need several pieces
}

TEST(CubicToQuadratic, TakesTheFewestPiecesThatFit) {
    // One quadratic through the middle of this cubic misses it by
    // |end - 3 control2 + 3 control1 - start| · √3/36 = 300 · √3/36.
    const Cubic cubic{{0, 0}, {0, 400}, {300, 600}, {600, 600}};
    const double single = 300 * std::sqrt(3.0) / 36;
    EXPECT_EQ(quadraticControls(cubic, single * 1.01)->size(), 1u);
    EXPECT_EQ(quadraticControls(cubic, single * 0.99)->size(), 2u);
    // The error shrinks about with the cube of the piece count.
    EXPECT_LT(quadraticControls(cubic, 0.5)->size(), 10u);
}

TEST(CubicToQuadratic, ControlsStayInsideTheCoordinateRangeOrTheCubicIsRefused) {
    // The curve stays inside, but one quadratic's control would lie at x = 16574.
    const Cubic nearEdge{{16000, 0}, {16383, 5000}, {16383, 11000}, {16000, 16000}};
    const std::optional<std::vector<suite::Point>> controls = quadraticControls(nearEdge, 200);
    ASSERT_TRUE(controls);
    EXPECT_GE(controls->size(), 2u);
    for (const suite::Point& p : *controls) EXPECT_LE(std::abs(p.x), suite::kMaxCoordinate);
    EXPECT_LE(distanceBetween(nearEdge, *controls), 200 + kRounding);

    const Cubic refused[] = {
        {{16000, 0}, {30000, 5000}, {30000, 11000}, {16000, 16000}},  // the curve itself reaches x = 26500
        {{0, 0}, {-32000, 32000}, {32000, 32000}, {0, 0}},            // ... and y = 24000
    };
    for (const Cubic& cubic : refused) EXPECT_FALSE(quadraticControls(cubic, 0.5)) << describe(cubic);
    // Too fine a tolerance for kMaxQuadraticPieces pieces, or none at all.
    for (const double tolerance : {1e-6, 0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_FALSE(quadraticControls(nearEdge, tolerance)) << tolerance;
    }
}

}  // namespace

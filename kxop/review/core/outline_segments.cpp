#include "outline_segments.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMostPieces = 64;  // of a curve; only curves of thousands of pixels need more

OutlinePoint Between(const OutlinePoint& a, const OutlinePoint& b) {
  return {(a.x + b.x) / 2, (a.y + b.y) / 2, true};
}

// A contour's points with the implied on-curve points halfway between two
// off-curve ones written out, starting on the curve; empty when no point is
// on it.
std::vector<OutlinePoint> ExplicitPoints(const suite::Contour& contour, double scale) {
  std::vector<OutlinePoint> points;
  const size_t n = contour.size();
  for (size_t i = 0; i < n; ++i) {
    const suite::Point& p = contour[i];
    const suite::Point& next = contour[(i + 1) % n];
    points.push_back({p.x * scale, p.y * scale, p.onCurve});
    if (!p.onCurve && !next.onCurve && n > 1)
      points.push_back(Between(points.back(), {next.x * scale, next.y * scale, false}));
  }
  const auto on =
      std::find_if(points.begin(), points.end(), [](const OutlinePoint& p) { return p.onCurve; });
  if (on == points.end()) return {};
  std::rotate(points.begin(), on, points.end());
  return points;
}

// The contours as straight segments, each quadratic piece cut into pieces
// that stray less than flatness from it.
}  // namespace

std::vector<OutlineSegment> FlattenedOutline(const suite::Glyph& glyph, double scale,
                                             double flatness) {
  std::vector<OutlineSegment> segments;
  for (const suite::Contour& contour : glyph.contours) {
    const std::vector<OutlinePoint> points = ExplicitPoints(contour, scale);
    for (size_t i = 0; i < points.size();) {
      const OutlinePoint& from = points[i];
      if (points[(i + 1) % points.size()].onCurve) {
        segments.push_back({from, points[(i + 1) % points.size()]});
        i += 1;
        continue;
      }
      const OutlinePoint& control = points[(i + 1) % points.size()];
      const OutlinePoint& to = points[(i + 2) % points.size()];
      // A quadratic's greatest deviation from its chord, shrinking with the
      // square of the pieces.
      const double bend =
          std::hypot(from.x - 2 * control.x + to.x, from.y - 2 * control.y + to.y) / 4;
      const int pieces =
          std::clamp(static_cast<int>(std::ceil(std::sqrt(bend / flatness))), 1, kMostPieces);
      OutlinePoint last = from;
      for (int k = 1; k <= pieces; ++k) {
        const double t = static_cast<double>(k) / pieces, u = 1 - t;
        const OutlinePoint p{u * u * from.x + 2 * u * t * control.x + t * t * to.x,
                             u * u * from.y + 2 * u * t * control.y + t * t * to.y, true};
        segments.push_back({last, p});
        last = p;
      }
      i += 2;
    }
  }
  return segments;
}

double DistanceToSegment(const OutlinePoint& p, const OutlineSegment& s) {
  const double dx = s.to.x - s.from.x, dy = s.to.y - s.from.y;
  const double length = dx * dx + dy * dy;
  double t = length > 0 ? ((p.x - s.from.x) * dx + (p.y - s.from.y) * dy) / length : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (s.from.x + t * dx), p.y - (s.from.y + t * dy));
}

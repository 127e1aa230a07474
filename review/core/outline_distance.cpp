#include "outline_distance.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

namespace review {

namespace {

constexpr double kFlatness = 0.05;  // units a flattened curve may stray
constexpr double kStep = 0.5;       // units between the points taken along an edge
constexpr double kCell = 16;        // units of a side of the search grid's cells

struct Vec {
  double x = 0;
  double y = 0;
  bool onCurve = true;
};

struct Segment {
  Vec from;
  Vec to;
};

Vec between(const Vec& a, const Vec& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2, true}; }

// A contour's points with the implied on-curve points halfway between two
// off-curve ones written out, starting on the curve; empty when no point is
// on it.
std::vector<Vec> explicitPoints(const suite::Contour& contour, double scale) {
  std::vector<Vec> points;
  const size_t n = contour.size();
  for (size_t i = 0; i < n; ++i) {
    const suite::Point& p = contour[i];
    const suite::Point& next = contour[(i + 1) % n];
    points.push_back({p.x * scale, p.y * scale, p.onCurve});
    if (!p.onCurve && !next.onCurve && n > 1)
      points.push_back(between(points.back(), {next.x * scale, next.y * scale, false}));
  }
  const auto on =
      std::find_if(points.begin(), points.end(), [](const Vec& p) { return p.onCurve; });
  if (on == points.end()) return {};
  std::rotate(points.begin(), on, points.end());
  return points;
}

// The contours as straight segments, each quadratic piece cut into pieces
// that stray less than kFlatness from it.
std::vector<Segment> flattened(const suite::Glyph& glyph, double scale) {
  std::vector<Segment> segments;
  for (const suite::Contour& contour : glyph.contours) {
    const std::vector<Vec> points = explicitPoints(contour, scale);
    for (size_t i = 0; i < points.size();) {
      const Vec& from = points[i];
      if (points[(i + 1) % points.size()].onCurve) {
        segments.push_back({from, points[(i + 1) % points.size()]});
        i += 1;
        continue;
      }
      const Vec& control = points[(i + 1) % points.size()];
      const Vec& to = points[(i + 2) % points.size()];
      // A quadratic's greatest deviation from its chord, shrinking with the
      // square of the pieces.
      const double bend =
          std::hypot(from.x - 2 * control.x + to.x, from.y - 2 * control.y + to.y) / 4;
      const int pieces = std::max(1, static_cast<int>(std::ceil(std::sqrt(bend / kFlatness))));
      Vec last = from;
      for (int k = 1; k <= pieces; ++k) {
        const double t = static_cast<double>(k) / pieces, u = 1 - t;
        const Vec p{u * u * from.x + 2 * u * t * control.x + t * t * to.x,
                    u * u * from.y + 2 * u * t * control.y + t * t * to.y, true};
        segments.push_back({last, p});
        last = p;
      }
      i += 2;
    }
  }
  return segments;
}

double distanceToSegment(const Vec& p, const Segment& s) {
  const double dx = s.to.x - s.from.x, dy = s.to.y - s.from.y;
  const double length = dx * dx + dy * dy;
  double t = length > 0 ? ((p.x - s.from.x) * dx + (p.y - s.from.y) * dy) / length : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (s.from.x + t * dx), p.y - (s.from.y + t * dy));
}

// Segments by the grid cells their bounds touch, for the nearest one to a
// point.
class SegmentGrid {
 public:
  explicit SegmentGrid(std::vector<Segment> segments) : segments_(std::move(segments)) {
    for (size_t i = 0; i < segments_.size(); ++i) {
      const Segment& s = segments_[i];
      for (long x = cell(std::min(s.from.x, s.to.x)); x <= cell(std::max(s.from.x, s.to.x)); ++x) {
        for (long y = cell(std::min(s.from.y, s.to.y)); y <= cell(std::max(s.from.y, s.to.y));
             ++y) {
          cells_[key(x, y)].push_back(i);
        }
      }
      reach_ = std::max({reach_, std::abs(cell(s.from.x)), std::abs(cell(s.from.y)),
                         std::abs(cell(s.to.x)), std::abs(cell(s.to.y))});
    }
  }

  // Rings of cells around the point's until none nearer can lie beyond.
  double nearest(const Vec& p) const {
    double best = std::numeric_limits<double>::infinity();
    const long cx = cell(p.x), cy = cell(p.y);
    const long rings = reach_ + std::max(std::abs(cx), std::abs(cy)) + 1;
    for (long ring = 0; ring <= rings && best > (ring - 1) * kCell; ++ring) {
      for (long x = cx - ring; x <= cx + ring; ++x) {
        const long step = (x == cx - ring || x == cx + ring) ? 1 : 2 * ring;
        for (long y = cy - ring; y <= cy + ring; y += std::max(1L, step)) {
          const auto found = cells_.find(key(x, y));
          if (found == cells_.end()) continue;
          for (size_t i : found->second) best = std::min(best, distanceToSegment(p, segments_[i]));
        }
      }
    }
    return best;
  }

 private:
  static long cell(double v) { return static_cast<long>(std::floor(v / kCell)); }
  static uint64_t key(long x, long y) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
  }

  std::vector<Segment> segments_;
  std::unordered_map<uint64_t, std::vector<size_t>> cells_;
  long reach_ = 0;
};

// The farthest a point of `from`'s segments inside `within` lies from `to`.
double farthest(const std::vector<Segment>& from, const SegmentGrid& to, const UnitBox& within) {
  double largest = 0;
  const auto visit = [&](const Vec& p) {
    if (within.holds(p.x, p.y)) largest = std::max(largest, to.nearest(p));
  };
  for (const Segment& s : from) {
    const double length = std::hypot(s.to.x - s.from.x, s.to.y - s.from.y);
    const int steps = std::max(1, static_cast<int>(std::ceil(length / kStep)));
    for (int k = 0; k < steps; ++k) {
      const double t = static_cast<double>(k) / steps;
      visit({s.from.x + t * (s.to.x - s.from.x), s.from.y + t * (s.to.y - s.from.y)});
    }
  }
  return largest;
}

double farthestFromOrigin(const std::vector<Segment>& segments) {
  double largest = 0;
  for (const Segment& s : segments) largest = std::max(largest, std::hypot(s.from.x, s.from.y));
  return largest;
}

}  // namespace

double largestDistance(const suite::Glyph& a, double scaleA, const suite::Glyph& b, double scaleB,
                       const UnitBox& within) {
  std::vector<Segment> fromA = flattened(a, scaleA);
  std::vector<Segment> fromB = flattened(b, scaleB);
  if (fromA.empty() || fromB.empty()) return farthestFromOrigin(fromA.empty() ? fromB : fromA);
  const SegmentGrid gridA(fromA), gridB(fromB);
  return std::max(farthest(fromA, gridB, within), farthest(fromB, gridA, within));
}

}  // namespace review

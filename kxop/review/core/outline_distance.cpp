#include "outline_distance.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "outline_segments.h"

namespace {

constexpr double kFlatness = 0.05;  // pixels a flattened curve may stray
constexpr double kStep = 0.5;       // pixels between the points taken along an edge
constexpr long kCell = 16;          // pixels of a side of the search grid's cells

using Vec = OutlinePoint;
using Segment = OutlineSegment;

std::vector<Segment> Flattened(const suite::Glyph& glyph, double scale) {
  return FlattenedOutline(glyph, scale, kFlatness);
}

bool Touches(const Segment& s, const PixelWindow& w) {
  return std::max(s.from.x, s.to.x) >= w.left && std::min(s.from.x, s.to.x) <= w.Right() &&
         std::max(s.from.y, s.to.y) >= w.Bottom() && std::min(s.from.y, s.to.y) <= w.top;
}

bool Holds(const PixelWindow& w, const Vec& p) {
  return p.x >= w.left && p.x <= w.Right() && p.y >= w.Bottom() && p.y <= w.top;
}

// Calls visit with points every `step` along the segment, from its start.
template <typename Visit>
void Along(const Segment& s, double step, Visit visit) {
  const double length = std::hypot(s.to.x - s.from.x, s.to.y - s.from.y);
  const int steps = std::max(1, static_cast<int>(std::ceil(length / step)));
  for (int k = 0; k < steps; ++k) {
    const double t = static_cast<double>(k) / steps;
    visit(Vec{s.from.x + t * (s.to.x - s.from.x), s.from.y + t * (s.to.y - s.from.y)});
  }
}

// The segments inside the drawing's limit, and by the cells of a grid over
// a region that they pass through (or next to), for the nearest one to a
// point of `within`, which lies farther inside the region than the rings
// searched reach.
class SegmentGrid {
 public:
  SegmentGrid(const std::vector<Segment>& segments, const PixelWindow& limit,
              const PixelWindow& region)
      : limit_(limit),
        region_(region),
        columns_(region.width / kCell + 1),
        rows_(region.height / kCell + 1),
        cells_(static_cast<size_t>(columns_ * rows_)) {
    for (const Segment& s : segments) {
      if (!Touches(s, limit)) continue;
      const size_t index = segments_.size();
      segments_.push_back(s);
      if (!Touches(s, region)) continue;
      Along(s, kCell / 2.0, [&](const Vec& p) {
        if (!Holds(region, p)) return;
        const long cx = Column(p.x), cy = Row(p.y);
        for (long x = std::max(0L, cx - 1); x <= std::min(columns_ - 1, cx + 1); ++x) {
          for (long y = std::max(0L, cy - 1); y <= std::min(rows_ - 1, cy + 1); ++y) {
            std::vector<size_t>& cell = cells_[static_cast<size_t>(y * columns_ + x)];
            if (cell.empty() || cell.back() != index) cell.push_back(index);
          }
        }
      });
    }
  }

  // How far around `within` a grid must reach.
  static PixelWindow RegionAround(const PixelWindow& within, const PixelWindow& limit) {
    const long reach = (kRings + 1) * kCell;
    return Clip({within.left - reach, within.top + reach, within.width + 2 * reach,
                 within.height + 2 * reach},
                limit);
  }

  bool Empty() const { return segments_.empty(); }

  // Rings of cells around the point's until none nearer can lie beyond;
  // every segment when a few rings find none.
  double Nearest(const Vec& p) const {
    double best = std::numeric_limits<double>::infinity();
    const long cx = Column(p.x), cy = Row(p.y);
    for (long ring = 0; ring <= kRings && best > (ring - 1) * kCell; ++ring) {
      for (long x = cx - ring; x <= cx + ring; ++x) {
        const long step = (x == cx - ring || x == cx + ring) ? 1 : std::max(1L, 2 * ring);
        for (long y = cy - ring; y <= cy + ring; y += step) {
          if (x < 0 || y < 0 || x >= columns_ || y >= rows_) continue;
          for (size_t i : cells_[static_cast<size_t>(y * columns_ + x)])
            best = std::min(best, DistanceToSegment(p, segments_[i]));
        }
      }
    }
    if (best > kRings * kCell) {
      for (const Segment& s : segments_) best = std::min(best, DistanceToSegment(p, s));
    }
    return best;
  }

  // The farthest a point of `from` inside `within` lies from these segments.
  double Farthest(const std::vector<Segment>& from, const PixelWindow& within) const {
    double largest = 0;
    for (const Segment& s : from) {
      if (!Touches(s, within)) continue;
      Along(s, kStep, [&](const Vec& p) {
        if (Holds(within, p)) largest = std::max(largest, Nearest(p));
      });
    }
    return largest;
  }

  // The farthest a point of the segments inside the window lies from the origin.
  double FarthestFromOrigin() const {
    double largest = 0;
    for (const Segment& s : segments_) {
      for (const Vec& p : {s.from, s.to})
        if (Holds(limit_, p)) largest = std::max(largest, std::hypot(p.x, p.y));
    }
    return largest;
  }

 private:
  static constexpr long kRings = 16;

  long Column(double x) const { return static_cast<long>(std::floor((x - region_.left) / kCell)); }
  long Row(double y) const { return static_cast<long>(std::floor((y - region_.Bottom()) / kCell)); }

  PixelWindow limit_;
  PixelWindow region_;
  long columns_;
  long rows_;
  std::vector<Segment> segments_;
  std::vector<std::vector<size_t>> cells_;
};

}  // namespace

double LargestDistance(const suite::Glyph& a, double scaleA, const suite::Glyph& b, double scaleB,
                       const PixelWindow& within, const PixelWindow& limit) {
  const std::vector<Segment> fromA = Flattened(a, scaleA);
  const std::vector<Segment> fromB = Flattened(b, scaleB);
  const PixelWindow region = SegmentGrid::RegionAround(within, limit);
  const SegmentGrid gridA(fromA, limit, region), gridB(fromB, limit, region);
  if (gridA.Empty() || gridB.Empty())
    return gridA.Empty() ? gridB.FarthestFromOrigin() : gridA.FarthestFromOrigin();
  return std::max(gridB.Farthest(fromA, within), gridA.Farthest(fromB, within));
}

#include "change_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "review_fixtures.h"

namespace {

std::string CodeText(uint32_t code) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X ", code);
  return text;
}

struct Segment {
  double x1, y1, x2, y2;
};

double DistanceTo(double x, double y, const Segment& s) {
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, length = dx * dx + dy * dy;
  const double t =
      length > 0 ? std::clamp(((x - s.x1) * dx + (y - s.y1) * dy) / length, 0.0, 1.0) : 0;
  return std::hypot(x - (s.x1 + t * dx), y - (s.y1 + t * dy));
}

// Every changed, added and removed glyph of the revisions has a row
// captioned with its kind and degree; in the magnified cell of each outline
// edit the old outline (dotted) lies visibly apart from the new one.
TEST(ChangeSheet, CaptionsEveryChangeAndShowsWhereItIsOnPaper) {
  const Comparison comparison = CompareRevisions();
  const ChangeSheetLayout layout;
  const SheetPlot plot = ChangeSheet(comparison, {880}, {880}, layout);
  struct Row {
    size_t hanzi;
    const char* caption;
    double apartMm;  // at least, in the magnified cell at 600 dpi; 0: not checked
  };
  const Row rows[] = {
      {kWider, "metrics: advance 1000 → 1040", 0},
      {kShifted, "metrics: left side bearing", 0},
      {kSwappedA, "swapped with ", 0},
      {kSwappedB, "swapped with ", 0},
      {kOneUnit, "outline, 1.0 units", 1.5},
      {kTwentyUnits, "outline, 20.0 units", 1.5},
      {kContourAdded, "outline, ", 0},
      {kRaised, "metrics: vertical origin", 0},
      {kTaker, "moved from ", 0},
      {kBoth, "outline and metrics, ", 1.5},
      {kAddedOne, "added", 0},
      {kRemovedOne, "removed", 0},
      {kGiver, "removed", 0},
  };
  // Each row's top, by its caption, and every line below it on its page.
  std::map<uint32_t, std::pair<size_t, std::vector<Segment>[2]>> found;
  size_t page = 0;
  std::vector<std::pair<double, uint32_t>> tops;
  for (const PlotItem& item : plot.items) {
    if (item.call == PlotCall::Page) ++page;
    if (item.call == PlotCall::Text) {
      for (const Row& row : rows)
        if (item.text.rfind(CodeText(Gb2312Hanzi(row.hanzi)) + row.caption, 0) == 0) {
          found[Gb2312Hanzi(row.hanzi)].first = page * 100000 + static_cast<size_t>(item.y1);
          tops.push_back({page * 100000.0 + item.y1, Gb2312Hanzi(row.hanzi)});
        }
    }
    if ((item.call == PlotCall::Line || item.call == PlotCall::Dotted) && !tops.empty()) {
      const double at = page * 100000.0 + item.y1;
      const auto owner = std::find_if(tops.rbegin(), tops.rend(),
                                      [at](const auto& top) { return top.first <= at; });
      // The magnified cell is the third.
      if (owner != tops.rend() && item.x1 >= 2 * (layout.cell + layout.gap))
        found[owner->second].second[item.call == PlotCall::Dotted].push_back(
            {double(item.x1), double(item.y1), double(item.x2), double(item.y2)});
    }
  }
  for (const Row& row : rows) {
    const uint32_t code = Gb2312Hanzi(row.hanzi);
    ASSERT_TRUE(found.count(code)) << CodeText(code) << row.caption;
    if (row.apartMm == 0) continue;
    const auto& [solid, dotted] = found[code].second;
    ASSERT_FALSE(solid.empty() || dotted.empty()) << CodeText(code);
    double apart = 0;
    for (const Segment& d : dotted)
      for (int k = 0; k <= 10; ++k) {
        const double x = d.x1 + (d.x2 - d.x1) * k / 10, y = d.y1 + (d.y2 - d.y1) * k / 10;
        double nearest = 1e9;
        for (const Segment& s : solid) nearest = std::min(nearest, DistanceTo(x, y, s));
        apart = std::max(apart, nearest);
      }
    EXPECT_GE(apart / 600 * 25.4, row.apartMm) << CodeText(code) << "apart " << apart;
  }
  size_t rowCount = comparison.changed.size() + comparison.added.size() + comparison.removed.size();
  EXPECT_EQ(rowCount, std::size(rows));
}

// Past the rows a sheet holds, the last page says how many more there are.
TEST(ChangeSheet, CountsTheRowsItLeavesOut) {
  const Comparison comparison = CompareRevisions();
  ChangeSheetLayout layout;
  layout.mostRows = 4;
  const SheetPlot plot = ChangeSheet(comparison, {880}, {880}, layout);
  const auto last = std::find_if(plot.items.rbegin(), plot.items.rend(),
                                 [](const PlotItem& item) { return item.call == PlotCall::Text; });
  ASSERT_NE(last, plot.items.rend());
  EXPECT_EQ(last->text, "and 9 more, not on this sheet");
}

}  // namespace

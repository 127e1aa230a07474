/*
 * Lays out the differences between two versions of a font as plot items, page by page. ChangeSheet
 * turns the comparison into rows, RowDrawer places each row's cells, and SheetWriter clips, rounds
 * and appends the items to the plot. Outlines are measured in units of the new em, the old version
 * scaled to it, so both can share one mapping and one magnified window. Items belong to the page
 * item that went before them, so a page is opened before anything is drawn on it.
 */
#include "change_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "outline_segments.h"
#include "review_report.h"

namespace {

// Device pixels a flattened curve may stray on the sheet.
constexpr double kFlatness = 0.5;

struct Box {
  double left = 0;
  double top = 0;  // y downwards on the sheet, upwards in font units
  double right = 0;
  double bottom = 0;
};

// Font units of the new em to the sheet: the unit point (unitLeft,
// unitTop) at the device point (left, top), `scale` device pixels a unit.
struct Mapping {
  double left;
  double top;
  double unitLeft;
  double unitTop;
  double scale;

  double X(double unitX) const { return left + (unitX - unitLeft) * scale; }
  // Font y grows upwards and sheet y downwards, hence the reversed difference: with top 100,
  // unitTop 800 and scale 0.5, a point at 600 lands at 100 + 200 * 0.5 = 200.
  double Y(double unitY) const { return top + (unitTop - unitY) * scale; }
};

class SheetWriter {
 public:
  explicit SheetWriter(SheetPlot& plot) : plot_(plot) {}

  void Page() { plot_.items.push_back(PlotItem()); }

  void Text(double x, double y, int32_t tenths, const std::string& text) {
    PlotItem item;
    item.call = PlotCall::Text;
    item.x1 = Point(x);
    item.y1 = Point(y);
    item.size = tenths;
    item.text = text;
    plot_.items.push_back(item);
  }

  // The part of the segment inside clip (Liang and Barsky's clipping).
  void Line(double x1, double y1, double x2, double y2, const Box& clip, bool dotted) {
    // The visible part as fractions of the segment, at first the whole of it; each edge of clip
    // can only narrow it.
    double enter = 0, leave = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    // p tells whether the segment runs inwards (negative) or outwards across the edge, q how far
    // its start lies inside. From x = -10 to 30 in a clip from 0 to 20, the left edge gives -10 /
    // -40 = 0.25 and the right edge 30 / 40 = 0.75, which leaves x from 0 to 20.
    for (const auto& [p, q] : {std::pair{-dx, x1 - clip.left},
                               {dx, clip.right - x1},
                               {-dy, y1 - clip.top},
                               {dy, clip.bottom - y1}}) {
      // Parallel to this edge: wholly outside it when q is negative, otherwise the edge does not
      // cut it. This also keeps the division below from dividing by zero.
      if (p == 0) {
        if (q < 0) return;
        continue;
      }
      const double t = q / p;
      if (p < 0)
        enter = std::max(enter, t);
      else
        leave = std::min(leave, t);
    }
    // It leaves by one edge before it has entered by another, so it misses the box.
    if (enter > leave) return;
    PlotItem item;
    item.call = dotted ? PlotCall::Dotted : PlotCall::Line;
    item.x1 = Point(x1 + enter * dx);
    item.y1 = Point(y1 + enter * dy);
    item.x2 = Point(x1 + leave * dx);
    item.y2 = Point(y1 + leave * dy);
    plot_.items.push_back(item);
  }

  // The sides are clipped one by one, so a frame reaching past clip appears with those sides cut
  // or absent. A box clipped to itself keeps all four, since a line on the edge counts as inside.
  void Frame(const Box& box, const Box& clip, bool dotted) {
    Line(box.left, box.top, box.right, box.top, clip, dotted);
    Line(box.right, box.top, box.right, box.bottom, clip, dotted);
    Line(box.right, box.bottom, box.left, box.bottom, clip, dotted);
    Line(box.left, box.bottom, box.left, box.top, clip, dotted);
  }

  // The glyph's outline, its units multiplied by `units` into the mapping's.
  void Outline(const suite::Glyph& glyph, double units, const Mapping& to, const Box& clip,
               bool dotted) {
    // The tolerance is wanted in units, not pixels: at 0.25 pixels a unit, half a pixel is 2
    // units.
    for (const OutlineSegment& s : FlattenedOutline(glyph, units, kFlatness / to.scale))
      Line(to.X(s.from.x), to.Y(s.from.y), to.X(s.to.x), to.Y(s.to.y), clip, dotted);
  }

 private:
  int32_t Point(double v) const { return static_cast<int32_t>(std::lround(v)); }

  SheetPlot& plot_;
};

std::string CodeText(uint32_t code) {
  // Room for "U+", the eight hex digits a uint32_t can need and the closing zero.
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", code);
  return text;
}

// The point of either outline that lies farthest from the other, in
// units of the new em (the old outline's multiplied by `units`), and how far.
std::pair<OutlinePoint, double> FarthestPoint(const ChangedGlyph& glyph, double units) {
  // A tenth of the half unit from which MagnifiedWindow counts a change, so that flattening alone
  // does not pass for one.
  constexpr double kUnitFlatness = 0.05;
  const std::vector<OutlineSegment> before = FlattenedOutline(glyph.before, units, kUnitFlatness);
  const std::vector<OutlineSegment> after = FlattenedOutline(glyph.after, 1.0, kUnitFlatness);
  std::pair<OutlinePoint, double> farthest{{}, 0};
  // Measured both ways, because a stroke added to the new outline lies far from the old one while
  // every old point may still lie on the new.
  for (const auto& [from, to] : {std::pair{&before, &after}, {&after, &before}}) {
    // There is nothing to measure against, and front() below needs a segment. With either outline
    // empty the distance stays 0.
    if (to->empty()) continue;
    for (const OutlineSegment& s : *from) {
      double nearest = DistanceToSegment(s.from, to->front());
      for (const OutlineSegment& t : *to) nearest = std::min(nearest, DistanceToSegment(s.from, t));
      if (nearest > farthest.second) farthest = {s.from, nearest};
    }
  }
  return farthest;
}

// The square the magnified cell shows, in units of the new em: around the
// point where the outlines lie farthest apart, eight times that distance
// across, or around where the advances end when only they differ; empty
// (no width) when neither changed.
Box MagnifiedWindow(const ChangedGlyph& glyph, const Comparison& comparison, int16_t ascender,
                    double fewest) {
  // An old em of 1000 and a new one of 2000 give 2; the cast keeps the division from dropping
  // fractions.
  const double units = static_cast<double>(comparison.afterEm) / comparison.beforeEm;
  const auto [at, distance] = FarthestPoint(glyph, units);
  OutlinePoint centre = at;
  double change = distance;
  // Under half a unit the outlines count as the same, and the advances decide.
  if (distance < 0.5) {
    const double before = glyph.beforeMetrics.advance * units;
    const double after = glyph.afterMetrics.advance;
    change = std::fabs(after - before);
    if (change < 0.5) return {};
    centre = {(before + after) / 2, ascender / 2.0, true};
  }
  // A change of 10 units shows 80 across. Small changes are held at fewest, large ones at one and
  // a half ems; std::clamp needs fewest to be no more than that upper limit.
  const double side = std::clamp(8 * change, fewest, 1.5 * comparison.afterEm);
  return Box{centre.x - side / 2, centre.y + side / 2, centre.x + side / 2, centre.y - side / 2};
}

// The pointers borrow from the comparison, which has to outlive the rows. An added glyph has no
// before, a removed one no after, and changed is set for neither.
struct RowGlyphs {
  uint32_t code = 0;
  std::string caption;
  const suite::Glyph* before = nullptr;
  const suite::Glyph* after = nullptr;
  const ChangedGlyph* changed = nullptr;
};

class RowDrawer {
 public:
  RowDrawer(SheetWriter& out, const Comparison& comparison, const VersionFrame& before,
            const VersionFrame& after, const ChangeSheetLayout& layout)
      : out_(out), comparison_(comparison), before_(before), after_(after), layout_(layout) {}

  void Draw(const RowGlyphs& row, double top) {
    out_.Text(0, top, layout_.captionTenths, CodeText(row.code) + " " + row.caption);
    // The caption's size in tenths serves directly as a distance on the sheet, with a fifth added
    // as spacing.
    const double cellTop = top + layout_.captionTenths * 1.2;
    const double labelTop = cellTop + layout_.cell + layout_.gap / 4;
    const double units = static_cast<double>(comparison_.afterEm) / comparison_.beforeEm;
    const Box window = row.changed ? MagnifiedWindow(*row.changed, comparison_, after_.ascender,
                                                     layout_.fewestUnitsMagnified)
                                   : Box{};
    // A window without width means that there is nothing to magnify; zoom below divides by that
    // width.
    const bool magnified = window.right > window.left;
    struct Version {
      const suite::Glyph* glyph;
      double units;
      int16_t ascender;
      const char* label;
    };
    const Version versions[] = {{row.before, units, before_.ascender, "old"},
                                {row.after, 1.0, after_.ascender, "new"}};
    // Moves on one column with each version, so after the loop it stands at the third cell.
    double left = 0;
    for (const Version& version : versions) {
      const Box cell = CellAt(left, cellTop);
      out_.Frame(cell, cell, false);
      // Either version's em square fills the cell.
      const Mapping em{cell.left, cell.top, 0, version.ascender * version.units,
                       layout_.cell / (comparison_.afterEm * 1.0)};
      // An added or removed glyph leaves the other version's cell framed but empty.
      if (version.glyph != nullptr) out_.Outline(*version.glyph, version.units, em, cell, false);
      // The window is in units of the new em, as both mappings are, so the same area is marked in
      // either cell.
      if (magnified)
        out_.Frame({em.X(window.left), em.Y(window.top), em.X(window.right), em.Y(window.bottom)},
                   cell, true);
      out_.Text(left, labelTop, layout_.labelTenths, version.label);
      left += layout_.cell + layout_.gap;
    }
    // Added and removed glyphs have just the two cells, with nothing to lay over each other.
    if (row.changed == nullptr) return;
    const Box cell = CellAt(left, cellTop);
    out_.Frame(cell, cell, false);
    if (!magnified) {
      out_.Text(left, labelTop, layout_.labelTenths, "the outline and advance as before");
      return;
    }
    // The window's upper left corner goes to the cell's, and its width fills the cell: 100 units
    // in a cell of 600 pixels make 6 pixels a unit.
    const Mapping zoom{cell.left, cell.top, window.left, window.top,
                       layout_.cell / (window.right - window.left)};
    out_.Outline(row.changed->before, units, zoom, cell, true);
    out_.Outline(row.changed->after, 1.0, zoom, cell, false);
    // The advances, old dotted, new solid: where an advance alone changed.
    for (const auto& [advance, dotted] :
         {std::pair{row.changed->beforeMetrics.advance * units, true},
          {row.changed->afterMetrics.advance * 1.0, false}})
      out_.Line(zoom.X(advance), cell.top, zoom.X(advance), cell.bottom, cell, dotted);
    char label[96];
    // The cell size cancels out of the second number, leaving the em over the window's width: an
    // em of 1000 and a window of 100 units read as 10x.
    std::snprintf(label, sizeof label,
                  "%.0f units across, %.0fx the cells beside: old dotted, new solid",
                  window.right - window.left, zoom.scale * comparison_.afterEm / layout_.cell);
    out_.Text(left, labelTop, layout_.labelTenths, label);
  }

 private:
  Box CellAt(double left, double top) const {
    return {left, top, left + layout_.cell, top + layout_.cell};
  }

  // The references have to outlive the drawer; the two frames are copies.
  SheetWriter& out_;
  const Comparison& comparison_;
  VersionFrame before_;
  VersionFrame after_;
  const ChangeSheetLayout& layout_;
};

std::vector<RowGlyphs> RowsOf(const Comparison& comparison) {
  // Changed glyphs come first, then added, then removed, so when the sheet is cut at mostRows the
  // removed ones are the first to go.
  std::vector<RowGlyphs> rows;
  for (const ChangedGlyph& glyph : comparison.changed)
    rows.push_back({glyph.code, ChangeText(glyph), &glyph.before, &glyph.after, &glyph});
  for (const suite::Glyph& glyph : comparison.added)
    rows.push_back({glyph.code, AddedText(comparison, glyph.code), nullptr, &glyph, nullptr});
  for (const suite::Glyph& glyph : comparison.removed)
    rows.push_back({glyph.code, "removed", &glyph, nullptr, nullptr});
  return rows;
}

}  // namespace

SheetPlot ChangeSheet(const Comparison& comparison, const VersionFrame& before,
                      const VersionFrame& after, const ChangeSheetLayout& layout) {
  SheetPlot plot;
  plot.width = layout.pageWidth;
  plot.height = layout.pageHeight;
  SheetWriter out(plot);
  RowDrawer drawer(out, comparison, before, after, layout);
  const std::vector<RowGlyphs> rows = RowsOf(comparison);
  const size_t shown = std::min(rows.size(), layout.mostRows);
  for (size_t i = 0; i < shown; ++i) {
    // With 4 rows a page, row 5 has i = 4 and so place 0, which opens the second page. RowsPerPage
    // must not be 0; with no rows at all no page is opened.
    const size_t onPage = i % layout.RowsPerPage();
    if (onPage == 0) out.Page();
    drawer.Draw(rows[i], static_cast<double>(onPage * layout.rowHeight));
  }
  if (shown < rows.size()) {
    // The note takes the place of the next row. If the last page is full, as with 8 rows at 4 a
    // page, it needs a page of its own.
    if (shown % layout.RowsPerPage() == 0) out.Page();
    out.Text(0, (shown % layout.RowsPerPage()) * layout.rowHeight, layout.captionTenths,
             "and " + std::to_string(rows.size() - shown) + " more, not on this sheet");
  }
  return plot;
}

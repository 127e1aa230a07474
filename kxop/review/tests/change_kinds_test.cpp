#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "change_order.h"
#include "glyph_comparison.h"
#include "outline_extractor.h"
#include "review_fixtures.h"

namespace {

std::map<uint32_t, const ChangedGlyph*> ByCode(const Comparison& comparison) {
  std::map<uint32_t, const ChangedGlyph*> found;
  for (const ChangedGlyph& glyph : comparison.changed) found[glyph.code] = &glyph;
  return found;
}

// Each edit is told by its kind, with the metrics and the degree it was
// made with; the same-shape edits and the new glyph order are no change.
TEST(ChangeKinds, EachEditOfTwoRevisionsIsToldByItsKind) {
  const Comparison comparison = CompareRevisions();
  const struct {
    size_t hanzi;
    ChangeKind kind;
    double lowest, highest;  // the distance between the outlines, in units
    size_t partner;
  } cases[] = {
      {kWider, ChangeKind::Metrics, 0, 0, 0},
      {kShifted, ChangeKind::Metrics, 0, 0, 0},
      {kSwappedA, ChangeKind::SwappedWith, 50, 1000, kSwappedB},
      {kSwappedB, ChangeKind::SwappedWith, 50, 1000, kSwappedA},
      {kOneUnit, ChangeKind::Outline, 0.9, 1.1, 0},
      {kTwentyUnits, ChangeKind::Outline, 19, 20.5, 0},
      // The new square lies 32 units from the nearest old contour at its far corner.
      {kContourAdded, ChangeKind::Outline, 20, 100, 0},
      {kRaised, ChangeKind::Metrics, 0, 0, 0},
      {kTaker, ChangeKind::MovedFrom, 50, 1000, kGiver},
      {kBoth, ChangeKind::OutlineAndMetrics, 19, 20.5, 0},
  };
  const std::map<uint32_t, const ChangedGlyph*> changed = ByCode(comparison);
  EXPECT_EQ(changed.size(), std::size(cases));
  for (const auto& c : cases) {
    const auto found = changed.find(Gb2312Hanzi(c.hanzi));
    ASSERT_NE(found, changed.end()) << "hanzi " << c.hanzi;
    const ChangedGlyph& glyph = *found->second;
    EXPECT_EQ(glyph.kind, c.kind) << "hanzi " << c.hanzi;
    EXPECT_GE(glyph.distance, c.lowest) << "hanzi " << c.hanzi;
    EXPECT_LE(glyph.distance, c.highest) << "hanzi " << c.hanzi;
    EXPECT_EQ(glyph.perMille > 0, c.highest > 0) << "hanzi " << c.hanzi;
    if (c.partner != 0) {
      EXPECT_EQ(glyph.partner, Gb2312Hanzi(c.partner)) << "hanzi " << c.hanzi;
    }
  }

  // The metrics as the edits made them, old and new.
  const auto metrics = [&](size_t i) {
    const ChangedGlyph& glyph = *changed.at(Gb2312Hanzi(i));
    return std::pair{glyph.beforeMetrics, glyph.afterMetrics};
  };
  const auto [wideBefore, wideAfter] = metrics(kWider);
  EXPECT_EQ(wideAfter.advance, wideBefore.advance + 40);
  EXPECT_EQ(wideAfter.left, wideBefore.left);
  const auto [shiftBefore, shiftAfter] = metrics(kShifted);
  EXPECT_EQ(changed.at(Gb2312Hanzi(kShifted))->shift, 30);
  EXPECT_EQ(shiftAfter.advance, shiftBefore.advance);
  EXPECT_EQ(shiftAfter.left, shiftBefore.left + 30);
  EXPECT_EQ(shiftAfter.right, shiftBefore.right - 30);
  const auto [raisedBefore, raisedAfter] = metrics(kRaised);
  ASSERT_TRUE(raisedBefore.vertical && raisedAfter.vertical);
  EXPECT_EQ(raisedAfter.vertical->origin, raisedBefore.vertical->origin + 50);
  EXPECT_EQ(raisedAfter.vertical->advance, raisedBefore.vertical->advance);
  EXPECT_EQ(raisedAfter.advance, raisedBefore.advance);
  const auto [bothBefore, bothAfter] = metrics(kBoth);
  EXPECT_EQ(bothAfter.advance, bothBefore.advance - 30);
  // Only the edited vertical origin moved.
  for (const auto& [code, glyph] : changed) {
    if (code != Gb2312Hanzi(kRaised) && glyph->kind != ChangeKind::SwappedWith &&
        glyph->kind != ChangeKind::MovedFrom) {
      EXPECT_EQ(glyph->beforeMetrics.vertical->origin, glyph->afterMetrics.vertical->origin)
          << std::hex << code;
    }
  }

  EXPECT_EQ(comparison.onlyBefore,
            (std::vector<uint32_t>{Gb2312Hanzi(kRemovedOne), Gb2312Hanzi(kGiver)}));
  EXPECT_EQ(comparison.onlyAfter, std::vector<uint32_t>{Gb2312Hanzi(kAddedOne)});
  EXPECT_TRUE(comparison.addedFrom.empty());
  std::vector<uint32_t> same{Gb2312Hanzi(0), Gb2312Hanzi(kReordered), Gb2312Hanzi(kComposite),
                             Gb2312Hanzi(15)};
  std::sort(same.begin(), same.end());
  EXPECT_EQ(comparison.unchanged, same);
  EXPECT_EQ(comparison.drawnAlike, std::vector<uint32_t>{Gb2312Hanzi(kReordered)});
  // The glyph order is reversed: every glyph is another one, the same shape.
  EXPECT_EQ(comparison.reencoded, same);
  EXPECT_TRUE(comparison.belowMinChange.empty() && comparison.uncomparable.empty());
}

// A glyph file has neither vertical metrics nor glyph numbers: against one,
// the rest is told alike.
TEST(ChangeKinds, AGlyphFileAgainstAFontIsToldAlike) {
  TempDir temp;
  const GlyphVersion font = OpenVersion(FixturePath("revision-1.ttf"));
  std::vector<glyph_maker::CodeRequest> requests;
  for (uint32_t code : font.codes()) requests.push_back({code, code});
  const glyph_maker::Extraction made = glyph_maker::extractGlyphs(
      FixturePath("revision-1.ttf"), requests, suite::GlyphFileFormat::Vecx);
  ASSERT_TRUE(made.set) << made.error;
  const Comparison fromFile = CompareVersions(
      GlyphVersion::Of(*made.set), OpenVersion(FixturePath("revision-2.ttf")), CodeSelection());
  Comparison fromFont = CompareRevisions();
  std::map<uint32_t, ChangeKind> expected;
  for (const ChangedGlyph& glyph : fromFont.changed)
    if (glyph.code != Gb2312Hanzi(kRaised)) expected[glyph.code] = glyph.kind;
  std::map<uint32_t, ChangeKind> got;
  for (const ChangedGlyph& glyph : fromFile.changed) got[glyph.code] = glyph.kind;
  EXPECT_EQ(got, expected);
  EXPECT_TRUE(fromFile.reencoded.empty());
}

// Vertical origins come from the VORG tables when both versions have one,
// else from the vertical metrics: origins-2 raised hanzi 0 in its table and
// moved hanzi 1's top side bearing in vmtx only (make_origins.py).
TEST(ChangeKinds, VerticalOriginsOfTheTableWhenBothVersionsHaveOne) {
  const struct {
    const char* old;
    const char* now;
    size_t hanzi;
    int before, after;
  } cases[] = {
      {"origins-1.ttf", "origins-2.ttf", 0, 880, 920},
      {"revision-1.ttf", "origins-2.ttf", 1, 880, 905},
      {"origins-2.ttf", "revision-1.ttf", 1, 905, 880},
  };
  for (const auto& c : cases) {
    const Comparison comparison = CompareVersions(OpenVersion(FixturePath(c.old)),
                                                  OpenVersion(FixturePath(c.now)), CodeSelection());
    ASSERT_EQ(comparison.changed.size(), 1u) << c.old << " " << c.now;
    const ChangedGlyph& glyph = comparison.changed[0];
    EXPECT_EQ(glyph.code, Gb2312Hanzi(c.hanzi)) << c.old << " " << c.now;
    EXPECT_EQ(glyph.kind, ChangeKind::Metrics);
    ASSERT_TRUE(glyph.beforeMetrics.vertical && glyph.afterMetrics.vertical);
    EXPECT_EQ(glyph.beforeMetrics.vertical->origin, c.before) << c.old << " " << c.now;
    EXPECT_EQ(glyph.afterMetrics.vertical->origin, c.after) << c.old << " " << c.now;
    EXPECT_EQ(glyph.beforeMetrics.vertical->advance, glyph.afterMetrics.vertical->advance);
  }
}

// --min-change leaves out what changed less; --sort size puts the largest
// first.
TEST(ChangeKinds, SmallChangesLeftOutAndTheLargestFirst) {
  const struct {
    double minChange;
    std::vector<size_t> left;  // hanzi no longer changed
  } cases[] = {
      {1, {}},
      {1.5, {kOneUnit}},
      {35, {kOneUnit, kTwentyUnits, kShifted, kContourAdded, kBoth}},
      {45, {kOneUnit, kTwentyUnits, kShifted, kContourAdded, kBoth, kWider}},
  };
  const size_t everything = CompareRevisions().changed.size();
  for (const auto& c : cases) {
    ComparisonSettings settings;
    settings.minChange = c.minChange;
    const Comparison comparison = CompareRevisions(settings);
    std::vector<uint32_t> left;
    for (size_t i : c.left) left.push_back(Gb2312Hanzi(i));
    std::sort(left.begin(), left.end());
    EXPECT_EQ(comparison.belowMinChange, left) << c.minChange;
    EXPECT_EQ(comparison.changed.size() + left.size(), everything) << c.minChange;
    for (const ChangedGlyph& glyph : comparison.changed)
      EXPECT_GE(glyph.Size(comparison.beforeEm, comparison.afterEm), c.minChange) << c.minChange;
  }

  Comparison comparison = CompareRevisions();
  OrderChanges(comparison, ChangeOrder::Size);
  const std::map<uint32_t, const ChangedGlyph*> all = ByCode(comparison);
  for (size_t i = 1; i < comparison.changed.size(); ++i) {
    const ChangedGlyph& a = comparison.changed[i - 1];
    const ChangedGlyph& b = comparison.changed[i];
    const double sizeA = a.Size(comparison.beforeEm, comparison.afterEm);
    const double sizeB = b.Size(comparison.beforeEm, comparison.afterEm);
    EXPECT_TRUE(sizeA > sizeB || (sizeA == sizeB && a.code < b.code)) << i;
  }
  EXPECT_EQ(comparison.changed.back().code, Gb2312Hanzi(kOneUnit));
  OrderChanges(comparison, ChangeOrder::Code);
  EXPECT_TRUE(
      std::is_sorted(comparison.changed.begin(), comparison.changed.end(),
                     [](const ChangedGlyph& a, const ChangedGlyph& b) { return a.code < b.code; }));
  EXPECT_EQ(ByCode(comparison).size(), all.size());
}

// Moves among glyph files: a glyph that is the old glyph of a code that lost
// it (only in OLD, or changed) was moved from there, not from a code that
// keeps the same glyph.
TEST(ChangeKinds, MovesAreGlyphsThatLeftTheirCode) {
  const suite::Contour square{{0, 0, true}, {400, 0, true}, {400, 400, true}, {0, 400, true}};
  const suite::Contour bar{{0, 0, true}, {600, 0, true}, {600, 100, true}, {0, 100, true}};
  suite::GlyphSet before, after;
  before.glyphs = {{0x4E00, 1000, {square}}, {0x4E01, 1000, {bar}}, {0x4E02, 1000, {bar}}};
  after.glyphs = {{0x4E01, 1000, {bar}},
                  {0x4E02, 1000, {square}},
                  {0x4E03, 1000, {square}},
                  {0x4E04, 1000, {bar}}};
  const Comparison comparison =
      CompareVersions(GlyphVersion::Of(before), GlyphVersion::Of(after), CodeSelection());
  ASSERT_EQ(comparison.changed.size(), 1u);
  EXPECT_EQ(comparison.changed[0].code, 0x4E02u);
  EXPECT_EQ(comparison.changed[0].kind, ChangeKind::MovedFrom);
  EXPECT_EQ(comparison.changed[0].partner, 0x4E00u);
  // 4E03 takes the square 4E00 lost; 4E04 the bar 4E02 lost, not 4E01's own.
  ASSERT_EQ(comparison.addedFrom.size(), 2u);
  EXPECT_EQ(comparison.addedFrom[0].code, 0x4E03u);
  EXPECT_EQ(comparison.addedFrom[0].from, 0x4E00u);
  EXPECT_EQ(comparison.addedFrom[1].code, 0x4E04u);
  EXPECT_EQ(comparison.addedFrom[1].from, 0x4E02u);
}

}  // namespace

/*
 * Checks LargestDistance with a table of glyph pairs whose greatest gap can be worked out by hand.
 * Helpers build rectangles and one curve in three notations; each row pairs two glyphs with a
 * scale for the second, a window and the bounds of the answer. The bounds meet where an exact
 * result is expected and leave a margin elsewhere. Each pair is also measured the other way round,
 * since the distance must not depend on the order.
 */
#include "outline_distance.h"

#include <gtest/gtest.h>

namespace {

// Corners run counter-clockwise from the bottom left, so point 2 is the top right one, which the
// test below shifts by that index. Coordinates must fit int16_t, or the casts change them.
suite::Contour Rectangle(int left, int bottom, int right, int top) {
  return {{static_cast<int16_t>(left), static_cast<int16_t>(bottom), true},
          {static_cast<int16_t>(right), static_cast<int16_t>(bottom), true},
          {static_cast<int16_t>(right), static_cast<int16_t>(top), true},
          {static_cast<int16_t>(left), static_cast<int16_t>(top), true}};
}

suite::Glyph GlyphOf(std::vector<suite::Contour> contours) { return {0x4E00, 1000, contours}; }

// Serves twice: as the window of the rows that leave nothing out, and as the last argument of
// every call.
const PixelWindow kLimit{-1000, 2000, 3000, 3000};

// An arch: one quadratic from (0, 0) over (200, 400) to (400, 0), closed
// by the baseline; split in two at its middle, with the point between the
// halves written out or implied.
suite::Glyph Arch() { return GlyphOf({{{0, 0, true}, {200, 400, false}, {400, 0, true}}}); }
suite::Glyph ArchSplit() {
  return GlyphOf(
      {{{0, 0, true}, {100, 200, false}, {200, 200, true}, {300, 200, false}, {400, 0, true}}});
}
suite::Glyph ArchImplied() {
  return GlyphOf({{{0, 0, true}, {100, 200, false}, {300, 200, false}, {400, 0, true}}});
}

TEST(OutlineDistance, TheFarthestPointOfEitherOutlineFromTheOther) {
  const suite::Glyph square = GlyphOf({Rectangle(100, 100, 500, 500)});
  suite::Glyph corner = square;
  corner.contours[0][2].x += 1;  // the top right corner one unit right
  suite::Glyph far = square;
  far.contours[0][2].x += 20;
  const suite::Glyph moved = GlyphOf({Rectangle(120, 100, 520, 500)});
  const suite::Glyph twice =
      GlyphOf({Rectangle(100, 100, 500, 500), Rectangle(100, 100, 500, 500)});
  const suite::Glyph extra =
      GlyphOf({Rectangle(100, 100, 500, 500), Rectangle(700, 100, 800, 200)});
  const struct {
    const char* name;
    suite::Glyph a, b;
    // Applies to b alone, a stays at 1: at 0.5 the corner at 1000 lands on 500 and 200 on 100,
    // which gives the square again.
    double scaleB;
    PixelWindow within;
    double lowest, highest;
  } cases[] = {
      {"the same", square, square, 1, kLimit, 0, 0},
      {"a corner a unit off", square, corner, 1, kLimit, 0.9, 1.0},
      {"a corner 20 units off", square, far, 1, kLimit, 19.5, 20.0},
      {"moved as a whole", square, moved, 1, kLimit, 20, 20},
      {"a contour twice", square, twice, 1, kLimit, 0, 0},
      // From the square's far corner at (800, 200) to (500, 200).
      {"a contour added", square, extra, 1, kLimit, 300, 300},
      {"only inside the window", square, extra, 1, {0, 600, 600, 600}, 0, 0},
      {"at half the scale", square, GlyphOf({Rectangle(200, 200, 1000, 1000)}), 0.5, kLimit, 0, 0},
      {"a curve split in two", Arch(), ArchSplit(), 1, kLimit, 0, 0.05},
      {"a curve split, the point between implied", Arch(), ArchImplied(), 1, kLimit, 0, 0.05},
      // The arch's top at (200, 200) against the point it bends towards.
      {"a curve against its control points", Arch(),
       GlyphOf({{{0, 0, true}, {200, 400, true}, {400, 0, true}}}), 1, kLimit, 199, 200.1},
      {"no contours: from the origin", square, GlyphOf({}), 1, kLimit, 707.1, 707.2},
  };
  for (const auto& c : cases) {
    const double distance = LargestDistance(c.a, 1, c.b, c.scaleB, c.within, kLimit);
    EXPECT_GE(distance, c.lowest) << c.name;
    EXPECT_LE(distance, c.highest) << c.name;
    EXPECT_DOUBLE_EQ(distance, LargestDistance(c.b, c.scaleB, c.a, 1, c.within, kLimit)) << c.name;
  }
}

}  // namespace

/*
 * Builds small vertical origin tables field by field and checks what VerticalOrigins::Parse makes
 * of them: a lookup by glyph when the table is whole, nothing when it is cut short or of another
 * version.
 */
#include "vertical_origins.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "byte_io.h"

namespace {

// The count is written as given, not taken from records, so a test can claim more records than
// follow.
std::vector<uint8_t> Table(uint16_t major, uint16_t minor, int16_t origin, uint16_t count,
                           const std::vector<std::pair<uint16_t, int16_t>>& records) {
  suite::ByteWriter writer;
  writer.u16(major);
  writer.u16(minor);
  writer.i16(origin);
  writer.u16(count);
  for (const auto& [glyph, y] : records) {
    writer.u16(glyph);
    writer.i16(y);
  }
  return writer.take();
}

TEST(VerticalOrigins, EachGlyphsRecordElseTheDefault) {
  const std::vector<std::pair<uint16_t, int16_t>> records = {{3, 900}, {7, -20}, {5, 870}, {5, 1}};
  const std::optional<VerticalOrigins> origins =
      VerticalOrigins::Parse(Table(1, 0, 880, 4, records));
  ASSERT_TRUE(origins);
  // Records out of order are found; a glyph listed twice keeps its first.
  const std::pair<uint16_t, int> expected[] = {{0, 880}, {3, 900}, {5, 870}, {7, -20}, {8, 880}};
  for (const auto& [glyph, y] : expected) EXPECT_EQ(origins->OriginOf(glyph), y) << glyph;
}

TEST(VerticalOrigins, TablesNotWholeOrOfAnotherVersionAreNone) {
  // An 8-byte header and two 4-byte records make 16 bytes; a count of 3 would need 20.
  const std::vector<uint8_t> whole = Table(1, 0, 880, 2, {{1, 900}, {2, 910}});
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"header cut", {whole.begin(), whole.begin() + 7}},
      {"records cut", {whole.begin(), whole.end() - 1}},
      {"more records than bytes", Table(1, 0, 880, 3, {{1, 900}, {2, 910}})},
      {"version 2.0", Table(2, 0, 880, 0, {})},
      {"version 1.1", Table(1, 1, 880, 0, {})},
  };
  for (const auto& c : cases) EXPECT_FALSE(VerticalOrigins::Parse(c.bytes)) << c.name;
  // The uncut table parses, so the cut copies above fail for their length, not for their contents.
  EXPECT_TRUE(VerticalOrigins::Parse(whole));
}

}  // namespace

/*
 * A changed glyph is shown among other characters, and these tests follow such a line from its
 * choice to the printed sheet. ContextLineOf picks the codes, from a sample text or from the
 * mapped neighbours, and LineGlyphs fetches one version's glyphs for them. The first glyph is
 * filed under a code from UniqueLineStarts, because the text sheet begins a new line at given
 * codes and a real code may occur in several lines. The last test runs all these steps in that
 * order and counts the glyphs drawn on each line.
 */
#include "context_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>

#include "changed_glyphs.h"
#include "review_fixtures.h"
#include "sheet_run.h"
#include "sheets/kx_text_sample.h"

namespace {

std::vector<uint32_t> CodesOf(const std::u32string& text) { return {text.begin(), text.end()}; }

TEST(ContextLines, TheNeighboursOrTheFirstLineOfTextThatHoldsTheCode) {
  const std::vector<uint32_t> letters = CodesOf(U"abcdefghijklmnopqrstuvwxyz");
  const std::vector<std::u32string> text = {U"xyz", U"hello, world of glyphs", U"no w here"};
  // A line holds at most five codes on each side of the wanted one, fewer where the codes or the
  // text run out. For w, the text "hello, world of glyphs" loses its comma and spaces, which are
  // not mapped, and gives hello, w, orldo with w at 5. For o the first match is at 4, so only four
  // codes precede it.
  const struct {
    const char* name;
    char32_t code;
    std::vector<uint32_t> mapped;
    std::vector<std::u32string> text;
    std::u32string line;
    size_t at;
  } cases[] = {
      {"neighbours", U'k', letters, {}, U"fghijklmnop", 5},
      {"near the first code", U'b', letters, {}, U"abcdefg", 1},
      {"near the last code", U'y', letters, {}, U"tuvwxyz", 5},
      {"a code neither maps", U'c', CodesOf(U"abdef"), {}, U"abcdef", 2},
      {"a text without the code", U'k', letters, text, U"fghijklmnop", 5},
      {"unmapped characters left out", U'w', letters, text, U"helloworldo", 5},
      {"its first place in the line", U'o', letters, text, U"helloworld", 4},
      {"the first line that holds it", U'y', letters, text, U"xyz", 1},
      {"an unmapped character of its own", U',', letters, text, U"hello,world", 5},
  };
  for (const auto& c : cases) {
    const ContextLine line = ContextLineOf(c.code, c.mapped, c.text);
    EXPECT_EQ(line.codes, CodesOf(c.line)) << c.name;
    EXPECT_EQ(line.at, c.at) << c.name;
    EXPECT_EQ(line.codes.at(line.at), static_cast<uint32_t>(c.code)) << c.name;
  }
}

TEST(ContextLines, SampleTextLinesWithoutSignatureAndLineEnds) {
  EXPECT_EQ(SampleTextLines("\xEF\xBB\xBF\xE5\x95\x8A a\r\nb\n\nc"),
            (std::vector<std::u32string>{U"\u554A a", U"b", U"", U"c"}));
  // A byte that is not valid UTF-8 becomes U+FFFD, so a damaged sample still yields its line.
  EXPECT_EQ(SampleTextLines("a\xFF"), (std::vector<std::u32string>{U"a\uFFFD"}));
}

TEST(ContextLines, LineStartsAreCodesNoLineHolds) {
  // The lines already hold F0000 and F0002, so the three starts step over both: F0001, F0003,
  // F0004.
  const std::vector<ContextLine> lines = {{{0xF0000, 0x4E00}, 0}, {{0xF0002, 0x4E00}, 1}};
  EXPECT_EQ(UniqueLineStarts(3, lines), (std::vector<uint32_t>{0xF0001, 0xF0003, 0xF0004}));
}

TEST(ContextLines, AVersionsGlyphsOfALineTheFirstUnderItsStart) {
  suite::GlyphSet set;
  set.unitsPerEm = 2048;
  set.glyphs = {{0x41, 900, {{{0, 0, true}, {10, 700, true}, {20, 0, true}}}},
                {0x43, 1100, {{{5, 5, true}, {50, 600, true}, {90, 5, true}}}}};
  const GlyphVersion version = GlyphVersion::Of(set);
  // The version has no 42, the very code the line is about. Its place is kept by a blank one em
  // wide, here 2048, so the old and new lines keep the same number of glyphs.
  const suite::GlyphSet line = LineGlyphs({{0x41, 0x42, 0x43}, 1}, 0xF0000, version);
  EXPECT_EQ(line.format, suite::GlyphFileFormat::Vecx);
  EXPECT_EQ(line.unitsPerEm, 2048);
  ASSERT_EQ(line.glyphs.size(), 3u);
  suite::Glyph first = set.glyphs[0];
  first.code = 0xF0000;
  EXPECT_EQ(line.glyphs[0], first);
  EXPECT_EQ(line.glyphs[1], (suite::Glyph{0x42, 2048, {}}));
  EXPECT_EQ(line.glyphs[2], set.glyphs[1]);
}

// The glyphs drawn on each line of a text sheet, in order.
std::vector<size_t> DrawnLines(const RecordingSurface& surface, std::int32_t size) {
  std::vector<size_t> lines;
  std::int32_t y = -1;
  for (const Recorded& r : Parsed(surface)) {
    // A new page may begin at the height where the last one ended; without this reset its first
    // line would be counted into the previous one.
    if (r.call == "StartPage") y = -1;
    // Text of another size, such as a heading, is not part of the sample and must not be counted.
    if (!r.IsText() || r.size != size) continue;
    if (r.y != y) lines.push_back(0);
    y = r.y;
    ++lines.back();
  }
  return lines;
}

// The lines of the revisions' changes, merged as a job merges glyph files
// and set by the text sheet each from a line of its own: lines whose codes
// repeat (neighbours of two changes, the same codes old and new) break only
// where each begins, and the real first codes would not do.
TEST(ContextLines, ATextSheetSetsEachLineOfTheRevisionsOnALineOfItsOwn) {
  const GlyphVersion before = OpenVersion(FixturePath("revision-1.ttf"));
  const GlyphVersion after = OpenVersion(FixturePath("revision-2.ttf"));
  const Comparison comparison = CompareVersions(before, after, CodeSelection(), {});
  std::vector<uint32_t> mapped;
  // set_union needs both code lists in ascending order. The union gives added and removed codes
  // neighbours from either version.
  std::set_union(before.codes().begin(), before.codes().end(), after.codes().begin(),
                 after.codes().end(), std::back_inserter(mapped));
  std::vector<ContextLine> lines;
  for (const uint32_t code : ChangedCodes(comparison))
    lines.push_back(ContextLineOf(code, mapped, {}));
  ASSERT_EQ(lines.size(), 13u);
  // Each change takes two lines, old and new, so 13 changes need 26 starts, and none may equal a
  // code in any line.
  const std::vector<uint32_t> starts = UniqueLineStarts(2 * lines.size(), lines);

  CodeList merged, lineStarts, realStarts;
  std::vector<size_t> lengths;
  for (size_t i = 0; i < 2 * lines.size(); ++i) {
    // Lines come in pairs: i / 2 picks the change, and an even i is the old version, an odd one
    // the new.
    const ContextLine& line = lines[i / 2];
    const GlyphVersion& version = i % 2 == 0 ? before : after;
    const suite::GlyphSet set = LineGlyphs(line, starts[i], version);
    lineStarts.push_back(set.glyphs.front().code);
    realStarts.push_back(line.codes.front());
    for (const suite::Glyph& glyph : set.glyphs) merged.push_back(glyph.code);
    lengths.push_back(set.glyphs.size());
    // The changed glyph is the version's own; a version without it a blank.
    suite::Glyph own;
    const uint32_t code = line.codes[line.at];
    // GlyphOf tests true when it fails, so this branch is the one for a version without the glyph.
    if (version.GlyphOf(code, own)) own = suite::Glyph{code, version.unitsPerEm(), {}};
    // A changed glyph that opens its line is filed under the line's start, not under its own code.
    if (line.at == 0) own.code = starts[i];
    EXPECT_EQ(set.glyphs[line.at], own) << std::hex << code;
  }
  constexpr std::int32_t kSize = 150;
  // Both passes set the same merged codes. With the made-up starts the drawn lines must match the
  // lengths; with the real first codes they must not, as merged holds those only past a line's
  // beginning.
  for (const auto& [starting, expected] :
       {std::pair{lineStarts, true}, std::pair{realStarts, false}}) {
    RecordingSurface surface;
    SampleParams params;
    params.fontSize1 = kSize;
    KX_TextSample sheet;
    sheet.SetCodes(merged);
    sheet.SetSecondCodes(starting);
    ASSERT_EQ(PrepareAndDraw(sheet, surface, params), 0);
    EXPECT_EQ(DrawnLines(surface, kSize) == lengths, expected);
  }
}

}  // namespace

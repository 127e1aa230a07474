/*
 * Draws overlay sheets from fixture fonts, reads the PNG back with libpng and judges it by
 * counting pixels of given colours. ReadPng fills a Picture, small predicates sort its pixels, and
 * ExpectOneCellPerChange walks the cells at the places OverlayLayout names, so positions come from
 * the layout rather than from fixed coordinates. Ink is checked by lower bounds, so the drawing of
 * a glyph may vary a little. The last test covers failures, each of which must give a message and
 * leave no file.
 */
#include "overlay_sheet.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <array>

#include "review_fixtures.h"

namespace {

constexpr const char* kLabelFont = "/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf";

// Three bytes a pixel, rows from the top without padding. A picture that could not be read keeps
// width and height 0.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;

  std::array<int, 3> At(int x, int y) const {
    // No bounds check: callers must stay inside the picture. With a width of 100, pixel (2, 1)
    // starts at byte (1 * 100 + 2) * 3 = 306.
    const uint8_t* p = rgb.data() + (static_cast<size_t>(y) * width + x) * 3;
    return {p[0], p[1], p[2]};
  }
  // Pixels of the rectangle for which `test` holds.
  template <typename Test>
  int Count(int left, int top, int w, int h, Test test) const {
    int n = 0;
    for (int y = top; y < top + h; ++y) {
      for (int x = left; x < left + w; ++x) n += test(At(x, y));
    }
    return n;
  }
};

// libpng reads the file back, a reader apart from the writer's code.
Picture ReadPng(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  Picture picture;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return picture;
  // The format has to be set between the two read calls: it decides the size PNG_IMAGE_SIZE gives
  // and makes libpng convert what the file holds to 8-bit RGB. The row stride 0 below asks for
  // rows without padding, as At expects.
  image.format = PNG_FORMAT_RGB;
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) == 0) return {};
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  return picture;
}

bool Black(const std::array<int, 3>& p) { return p[0] < 64 && p[1] < 64 && p[2] < 64; }
// Grey, black, white and the frame's (0, 160, 0) have equal red and blue, so the difference is 0
// and they count neither here nor in NewOnly.
bool OldOnly(const std::array<int, 3>& p) { return p[0] - p[2] > 128; }
bool NewOnly(const std::array<int, 3>& p) { return p[2] - p[0] > 128; }
bool FrameGreen(const std::array<int, 3>& p) { return p[0] == 0 && p[1] == 160 && p[2] == 0; }
bool Grid(const std::array<int, 3>& p) { return p[0] == 200 && p[1] == 200 && p[2] == 200; }
bool White(const std::array<int, 3>& p) { return p[0] == 255 && p[1] == 255 && p[2] == 255; }

// One framed cell per changed glyph, each with ink where both glyphs agree,
// its changed area framed and its code under it; nothing after the last.
void ExpectOneCellPerChange(const Picture& picture, const OverlayLayout& layout, size_t cells,
                            const std::string& name) {
  // The size is checked first, and ASSERT leaves this function, because At would read outside the
  // pixels of a smaller picture.
  ASSERT_EQ(picture.height, layout.Height(cells)) << name;
  ASSERT_GE(picture.width, layout.Width(cells)) << name;
  // A cell is the glyph's area with the label strip below it. The counts start one pixel in from
  // the cell's corner, past the grid line checked at the corner itself.
  const int glyphHeight = layout.CellHeight() - layout.LabelHeight();
  for (size_t i = 0; i < cells; ++i) {
    const int left = layout.CellLeft(i), top = layout.CellTop(i);
    EXPECT_TRUE(Grid(picture.At(left, top))) << name << " cell " << i;
    EXPECT_GT(picture.Count(left + 1, top + 1, layout.CellWidth() - 1, glyphHeight - 1, Black),
              1000)
        << name << " cell " << i;
    EXPECT_GT(picture.Count(left + 1, top + 1, layout.CellWidth() - 1, glyphHeight - 1, FrameGreen),
              8)
        << name << " cell " << i;
    EXPECT_GT(picture.Count(left + 1, top + glyphHeight, layout.CellWidth() - 1,
                            layout.LabelHeight() - 1, Black),
              20)
        << name << " label " << i;
  }
  if (cells % layout.columns != 0) {
    // The sheet may end within the cell, when the legend is wider than the cells.
    const int left = layout.CellLeft(cells) + 2, top = layout.CellTop(cells) + 2;
    const int width = std::min(layout.CellWidth() - 4, picture.width - left);
    EXPECT_EQ(picture.Count(left, top, width, layout.CellHeight() - 4, White),
              width * (layout.CellHeight() - 4))
        << name << " after the last cell";
  }
}

TEST(OverlaySheet, OneCellPerChangedGlyphTheNewContourInBlue) {
  TempDir temp;
  const Comparison comparison = CompareVersions(
      OpenVersion(FixturePath("old.ttf")), OpenVersion(FixturePath("new.ttf")), CodeSelection());
  ASSERT_EQ(comparison.changed.size(), 2u);
  const OverlayLayout layout;
  std::string error;
  ASSERT_TRUE(WriteOverlaySheet(temp.Path("changes.png"), comparison, kLabelFont, layout, error))
      << error;
  const Picture picture = ReadPng(temp.Path("changes.png"));
  ExpectOneCellPerChange(picture, layout, 2, "old.ttf new.ttf");

  // Cells in code order: the moved point (hanzi 2) is too small to see at
  // this size, the added contour (hanzi 5) shows in the new glyph's colour.
  ASSERT_LT(Gb2312Hanzi(kGrown), Gb2312Hanzi(kMoved));
  // Counts over a whole cell, label included. Hanzi 5 stands before hanzi 2 since cells follow the
  // code, not the index, so cell 0 is the grown glyph and cell 1 the moved one.
  const auto cellCount = [&](size_t i, bool (*test)(const std::array<int, 3>&)) {
    return picture.Count(layout.CellLeft(i), layout.CellTop(i), layout.CellWidth(),
                         layout.CellHeight(), test);
  };
  EXPECT_GT(cellCount(0, NewOnly), 50);
  EXPECT_EQ(cellCount(0, OldOnly), 0);
  EXPECT_EQ(cellCount(1, NewOnly), 0);
  EXPECT_EQ(cellCount(1, OldOnly), 0);
}

// Versions that differ in every glyph by rounding (a CFF font made of the
// TrueType one): three rows of cells.
TEST(OverlaySheet, RowsOfCellsForManyChanges) {
  TempDir temp;
  const Comparison comparison = CompareVersions(
      OpenVersion(FixturePath("old.ttf")), OpenVersion(FixturePath("new.otf")), CodeSelection());
  ASSERT_GT(comparison.changed.size(), 20u);
  ASSERT_LT(comparison.changed.size(), 30u);
  const OverlayLayout layout;
  std::string error;
  ASSERT_TRUE(WriteOverlaySheet(temp.Path("many.png"), comparison, kLabelFont, layout, error))
      << error;
  ExpectOneCellPerChange(ReadPng(temp.Path("many.png")), layout, comparison.changed.size(),
                         "old.ttf new.otf");
}

TEST(OverlaySheet, SaysWhyItDrewNothing) {
  TempDir temp;
  const Comparison changed = CompareVersions(OpenVersion(FixturePath("old.ttf")),
                                             OpenVersion(FixturePath("new.ttf")), CodeSelection());
  const Comparison none = CompareVersions(OpenVersion(FixturePath("old.ttf")),
                                          OpenVersion(FixturePath("old.ttf")), CodeSelection());
  const struct {
    const Comparison* comparison;
    std::filesystem::path png;
    std::filesystem::path labelFont;
    std::string error;
  } cases[] = {
      {&none, temp.Path("none.png"), kLabelFont, "no changed glyph to draw"},
      {&changed, temp.Path("a.png"), temp.Path("missing.otf"), "cannot open the label font "},
      {&changed, temp.Path("no/such/dir/a.png"), kLabelFont, "cannot write "},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(WriteOverlaySheet(c.png, *c.comparison, c.labelFont, OverlayLayout(), error))
        << c.error;
    // The message must start with the expected text; what follows, such as a path, is left open.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    EXPECT_FALSE(std::filesystem::exists(c.png)) << c.png;
  }
}

}  // namespace

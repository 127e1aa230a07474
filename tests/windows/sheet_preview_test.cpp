// Every kind drawn by KXOP_Preview onto a DIB section: ink where the sheet
// puts its first columns or rows, none right of the page rectangle below the
// header (the multi-contrast title, 120 device units high, is wider than a
// screen page) and none below the page numbers.
#include <gtest/gtest.h>

#include "bitmap_page.h"
#include "output_print_dll.h"

namespace {

struct Box {
  int left;
  int top;
  int right;
  int bottom;
};

struct PreviewCase {
  SampleKind kind;
  const char* what;
  Box inked;  // from the page rectangle's corner: x - 200, y - 200
};

// At 96 dpi: 12 pt glyphs about 20 units a line, 9 pt codes 30 wide.
TEST(SheetPreview, EveryKindDrawsInsideThePageRectangle) {
  const PreviewCase cases[] = {
      {BoldAndThin, "first reference grid row", {0, 5, 300, 20}},
      {List, "code column", {-100, 0, -70, 300}},
      {List, "glyph column", {-70, 0, -55, 300}},
      {Contrast, "code column", {-100, 0, -70, 300}},
      {Contrast, "reference column", {-70, 0, -55, 300}},
      {Text, "first line", {0, 0, 600, 16}},
      {Library, "first row", {0, 0, 600, 16}},
      {MultiContrast, "code column below the caption", {-100, 70, -70, 300}},
      {MultiContrast, "title", {0, -100, 600, -60}},
  };
  const OutputPrintDll dll;
  ASSERT_NE(dll.Preview(), nullptr) << "output_print.dll did not load";
  for (const PreviewCase& c : cases) {
    BitmapPage page;
    SampleParams params;
    params.sampleType = c.kind;
    params.fontSize1 = params.fontSize2 = params.fontSize3 = 120;
    std::int32_t capacity = -1;
    dll.Preview()(&page.surface(), &params, &capacity);
    const std::string row = std::to_string(c.kind) + " " + c.what;
    EXPECT_GT(
        page.Ink(200 + c.inked.left, 200 + c.inked.top, 200 + c.inked.right, 200 + c.inked.bottom),
        20)
        << row;
    const int right = page.width() - 200;
    const int bottom = page.height() - 200;
    EXPECT_EQ(page.Ink(right + 1, 300, page.width(), page.height()), 0) << row;
    EXPECT_EQ(page.Ink(0, bottom + 30, page.width(), page.height()), 0) << row;  // page numbers
    EXPECT_EQ(capacity > 0, c.kind == MultiContrast) << row << ": capacity " << capacity;
    page.Save(L"preview-kind-" + std::to_wstring(c.kind) + L".bmp");
  }
}

}  // namespace

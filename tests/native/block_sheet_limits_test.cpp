// The sheets of column blocks when the font is too large: not one row down
// the page, or not one block across it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "sheet_run.h"
#include "sheets/kx_contrast_sample.h"
#include "sheets/kx_list_sample.h"
#include "sheets/kx_multi_contrast_sample.h"

namespace {

struct LimitCase {
  const char* name;
  std::function<std::unique_ptr<KX_BaseSample>()> create;
  std::int32_t fontSize;
};

// The reference font names are set on the concrete type, before the sheet is handed on as a
// KX_BaseSample. One name gives the block the fixed width that the case names quote.
std::unique_ptr<KX_BaseSample> ContrastWithOneListFont() {
  auto sheet = std::make_unique<KX_ContrastSample>();
  sheet->SetRefFontNames({u"甲"});
  return sheet;
}

std::unique_ptr<KX_BaseSample> MultiContrastWithOneListFont() {
  auto sheet = std::make_unique<KX_MultiContrastSample>();
  sheet->SetRefFontNames({u"甲"});
  return sheet;
}

TEST(BlockSheetLimits, NoRowOrNoBlockThatFitsReturns58AndDrawsNothing) {
  // A row is 1.1 times the font size, so 6000 needs 6600. The block cases use sizes whose rows
  // still fit, such as 4400 with 4840 of 6400, so that only the width can fail.
  const LimitCase cases[] = {
      {"list, row 6600 of 6400", [] { return std::make_unique<KX_ListSample>(); }, 6000},
      {"list, block 4685 of 4400", [] { return std::make_unique<KX_ListSample>(); }, 4400},
      {"contrast, row 6600 of 6400", ContrastWithOneListFont, 6000},
      {"contrast, block 12855 of 4400", ContrastWithOneListFont, 4200},
      {"multi-contrast, row 6600 of 6260", MultiContrastWithOneListFont, 6000},
      {"multi-contrast, block 4655 of 4500", MultiContrastWithOneListFont, 2200},
  };
  for (const LimitCase& c : cases) {
    RecordingSurface surface;
    SampleParams params;
    params.fontSize1 = c.fontSize;
    std::unique_ptr<KX_BaseSample> sheet = c.create();
    sheet->SetSurface(&surface);
    sheet->SetPageFilter(false);
    sheet->Prepare(&params);
    // Prepare has drawn the frame and created the sheet's own fonts by now. Both counts are taken
    // here so that the checks below cover Draw alone.
    const std::size_t frameCalls = surface.calls().size();
    const int fonts = surface.LiveFonts();
    EXPECT_EQ(sheet->Draw(), 58) << c.name;
    EXPECT_EQ(surface.calls().size(), frameCalls) << c.name;
    EXPECT_EQ(surface.LiveFonts(), fonts) << c.name;  // list fonts released
  }
}

}  // namespace

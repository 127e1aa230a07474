#ifndef OUTPUT_PRINT_TESTS_GRID_SHEET_H
#define OUTPUT_PRINT_TESTS_GRID_SHEET_H

#include "sheets/kx_base_sample.h"

// The smallest real sheet: the code list as a grid in the font under test,
// with the base's fields opened up for checks.
class GridSheet : public KX_BaseSample {
 public:
  explicit GridSheet(bool useIndexCodes = false) : useIndexCodes_(useIndexCodes) {}

  ResultCode Draw() override {
    SelectFont(FontSlot::kFontSize1);
    return DrawCodeGrid(useIndexCodes_);
  }

  const CodeList& Codes() const { return codes; }
  const std::u16string& Title() const { return title; }
  const std::u16string& Subtitle() const { return subtitle; }
  const SurfaceRect& PageRect() const { return pageRect; }
  std::int32_t CursorY() const { return cursorY; }
  std::int32_t RuleY() const { return ruleY; }
  std::int32_t PageNumber() const { return pageNumber; }
  SurfaceFont FontAt(FontSlot slot) const { return SlotFont(slot).handle(); }

 private:
  bool useIndexCodes_;
};

#endif  // OUTPUT_PRINT_TESTS_GRID_SHEET_H

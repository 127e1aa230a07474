#ifndef OUTPUT_PRINT_SHEETS_KX_BOLD_AND_THIN_SAMPLE_H
#define OUTPUT_PRINT_SHEETS_KX_BOLD_AND_THIN_SAMPLE_H

#include "sheets/kx_base_sample.h"

// Kind 0: the codes at fontSize1 and fontSize2, each grid of the font under
// test after one in the reference font when there is one, then an enlarged
// section at fontSize3: every glyph in its frame with dotted guides, the
// design box, and the reference glyph with its code below.
class KX_BoldAndThinSample : public KX_BaseSample {
 public:
  // The base's, then the reference slots: 18 pt sample-output faces.
  void Prepare(const SampleParams* params) override;
  ResultCode Draw() override;

 private:
  ResultCode DrawGrids(const SheetFont* referenceA, const SheetFont* referenceB);
  ResultCode DrawGuideSection();
  // kBadData, and nothing drawn, when factors, box data or upem put the cell's
  // guides, frame or design box outside the device range.
  ResultCode DrawGuideCell(std::int32_t x, std::int32_t y, std::size_t k, SurfacePen guidePen);
  bool CellFits(std::int32_t x, std::int32_t y, std::int32_t cw, std::int32_t lh) const;
  // Whether the centres lie more than 15 apart, the second non-zero.
  bool StretchesFrame() const;
  // The frame width: the cell width, stretched by centerX / centerY.
  std::int32_t FrameWidth(std::int32_t cw) const;
  bool HasDesignBox() const;
  // The design box in font units from the em's top-left corner, y downwards.
  struct BoxEdges {
    std::int64_t left;
    std::int64_t right;
    std::int64_t top;
    std::int64_t bottom;
  };
  BoxEdges DesignBoxEdges() const;
  void DrawDesignBox(std::int32_t x, std::int32_t y, std::int32_t cw, std::int32_t lh);
};

#endif  // OUTPUT_PRINT_SHEETS_KX_BOLD_AND_THIN_SAMPLE_H

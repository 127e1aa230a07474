#ifndef OUTPUT_PRINT_SHEETS_KX_CONTRAST_SAMPLE_H
#define OUTPUT_PRINT_SHEETS_KX_CONTRAST_SAMPLE_H

#include "sheets/kx_base_sample.h"
#include "sheets/reference_columns.h"

// Kind 2: one code a row, set in the reference font, in each font of the
// reference list and, last, in the font under test at its index code.
class KX_ContrastSample : public KX_BaseSample {
 public:
  void SetRefFontNames(const FaceList& faces) { refFontNames = faces; }

  // The base's, then the reference slots from refFontName at fontSize1.
  void Prepare(const SampleParams* params) override;
  ResultCode Draw() override;

 private:
  FaceList refFontNames;
};

#endif  // OUTPUT_PRINT_SHEETS_KX_CONTRAST_SAMPLE_H

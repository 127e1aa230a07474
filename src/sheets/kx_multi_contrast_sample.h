#ifndef OUTPUT_PRINT_SHEETS_KX_MULTI_CONTRAST_SAMPLE_H
#define OUTPUT_PRINT_SHEETS_KX_MULTI_CONTRAST_SAMPLE_H

#include "sheets/kx_base_sample.h"
#include "sheets/reference_columns.h"

// Kind 5, the library-check sheet: under a title and a column caption, one
// code a row set in the reference font and in every font of the list, all
// at the listed codes. Draw reports how many list columns fit beside a code
// column (columnCapacity).
class KX_MultiContrastSample : public KX_BaseSample {
 public:
  KX_MultiContrastSample();

  void SetRefFontNames(const FaceList& faces) { refFontNames = faces; }

  // Its own fonts: a bold title 120 units high, captions, the reference
  // slots; no font under test.
  void Prepare(const SampleParams* params) override;
  // kFileNotFound when the list is empty.
  ResultCode Draw() override;

 private:
  FaceList refFontNames;
};

#endif  // OUTPUT_PRINT_SHEETS_KX_MULTI_CONTRAST_SAMPLE_H

#ifndef OUTPUT_PRINT_SHEETS_KX_TEXT_SAMPLE_H
#define OUTPUT_PRINT_SHEETS_KX_TEXT_SAMPLE_H

#include "sheets/kx_base_sample.h"

// Kind 3: the font under test at fontSize1 set as running text at index codes,
// lines filling the page width. An entry found in the second code list
// begins a new line.
class KX_TextSample : public KX_BaseSample {
 public:
  ResultCode Draw() override;

 private:
  ResultCode LayOutLines();
  bool StartsLine(std::size_t i) const;
};

#endif  // OUTPUT_PRINT_SHEETS_KX_TEXT_SAMPLE_H

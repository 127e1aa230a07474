#ifndef OUTPUT_PRINT_SHEETS_KX_LIST_SAMPLE_H
#define OUTPUT_PRINT_SHEETS_KX_LIST_SAMPLE_H

#include "sheets/kx_base_sample.h"

// Kind 1: one code a row, its hexadecimal value beside the glyph of the font
// under test at its index code, rows in column blocks across the page.
class KX_ListSample : public KX_BaseSample {
 public:
  ResultCode Draw() override;
};

#endif  // OUTPUT_PRINT_SHEETS_KX_LIST_SAMPLE_H

#ifndef OUTPUT_PRINT_SHEETS_KX_LIBRARY_SAMPLE_H
#define OUTPUT_PRINT_SHEETS_KX_LIBRARY_SAMPLE_H

#include "sheets/kx_base_sample.h"

// Kind 4: a built-in repertoire chosen by libraryType, in the font under test
// at its own codes. Type 0 as the base's grid; types 1 and 2 in groups of
// 256, each under its number. A code list set by the caller is replaced.
class KX_LibrarySample : public KX_BaseSample {
 public:
  // kUnknownLibraryType for an unknown library type.
  ResultCode Draw() override;

 private:
  ResultCode DrawGroups();
  // The group number, drawn only on pages inside startPage..endPage.
  void DrawGroupNumber(std::size_t group);
};

#endif  // OUTPUT_PRINT_SHEETS_KX_LIBRARY_SAMPLE_H

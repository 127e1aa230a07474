#ifndef OUTPUT_PRINT_TESTS_SHEET_MAKERS_H
#define OUTPUT_PRINT_TESTS_SHEET_MAKERS_H

#include <functional>
#include <memory>
#include <string>

#include "sheets/kx_base_sample.h"
#include "sheets/kx_text_sample.h"
#include "sheets/reference_columns.h"

// Makers of sheets set up for a table of cases: a fresh sheet for each case.
using CreateSheet = std::function<std::unique_ptr<KX_BaseSample>()>;

template <class Sheet>
std::unique_ptr<KX_BaseSample> Make() {
  return std::make_unique<Sheet>();
}

// A contrast or multi-contrast sheet with these list fonts.
template <class Sheet>
CreateSheet WithFaces(FaceList faces) {
  return [faces] {
    auto sheet = std::make_unique<Sheet>();
    sheet->SetRefFontNames(faces);
    return std::unique_ptr<KX_BaseSample>(std::move(sheet));
  };
}

template <class Sheet>
CreateSheet WithTitle(std::u16string title) {
  return [title] {
    std::unique_ptr<KX_BaseSample> sheet = std::make_unique<Sheet>();
    sheet->SetTitle(title);
    return sheet;
  };
}

// A text sheet whose lines start at codes of the list and one beyond it.
inline CreateSheet TextWithLineStarts() {
  return [] {
    auto sheet = std::make_unique<KX_TextSample>();
    sheet->SetSecondCodes({0x4E05, 0x4E20, 0x4E21, 0x20001});
    return std::unique_ptr<KX_BaseSample>(std::move(sheet));
  };
}

#endif  // OUTPUT_PRINT_TESTS_SHEET_MAKERS_H

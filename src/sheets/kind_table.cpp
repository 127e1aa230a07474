#include "sheets/kind_table.h"

#include <array>

#include "sheets/kx_bold_and_thin_sample.h"
#include "sheets/kx_contrast_sample.h"
#include "sheets/kx_library_sample.h"
#include "sheets/kx_list_sample.h"
#include "sheets/kx_multi_contrast_sample.h"
#include "sheets/kx_text_sample.h"

namespace {

template <class Sheet>
std::unique_ptr<KX_BaseSample> Create() {
  return std::make_unique<Sheet>();
}

const std::array<KindRow, 6> kKindTable{{
    {BoldAndThin, Create<KX_BoldAndThinSample>, true},
    {List, Create<KX_ListSample>, true},
    {Contrast, Create<KX_ContrastSample>, true},
    {Text, Create<KX_TextSample>, true},
    {Library, Create<KX_LibrarySample>, true},
    {MultiContrast, Create<KX_MultiContrastSample>, false},  // a job's sheet only
}};

}  // namespace

const KindRow* FindKind(std::int32_t kind) {
  for (const KindRow& row : kKindTable)
    if (row.kind == kind) return &row;
  return nullptr;
}

/*
 * Turns a kind number into a new sheet object: FindKind looks the number up in a constant table,
 * and the create function of the row it returns builds the sheet, which the caller then owns.
 */
#include "sheets/kind_table.h"

#include <iterator>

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

// One line per row of output_print_kind_rows.h.
// clang-format off
constexpr KindRow kKindTable[] = {
    {BoldAndThin, Create<KX_BoldAndThinSample>},
    {List, Create<KX_ListSample>},
    {Contrast, Create<KX_ContrastSample>},
    {Text, Create<KX_TextSample>},
    {Library, Create<KX_LibrarySample>},
    {MultiContrast, Create<KX_MultiContrastSample>},
};
// clang-format on

constexpr std::size_t kKindRows = 0
#define OUTPUT_PRINT_KIND(name, number, commandName, testPrinted) +1
#include "output_print_kind_rows.h"
#undef OUTPUT_PRINT_KIND
    ;
// The count comes from expanding the shared row list into 0 +1 +1 and so on, so a kind added there
// without a line here stops the build.
static_assert(std::size(kKindTable) == kKindRows, "every kind has a class, and only those");

}  // namespace

const KindRow* FindKind(std::int32_t kind) {
  for (const KindRow& row : kKindTable)
    if (row.kind == kind) return &row;
  return nullptr;
}

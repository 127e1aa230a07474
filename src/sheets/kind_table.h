#ifndef OUTPUT_PRINT_SHEETS_KIND_TABLE_H
#define OUTPUT_PRINT_SHEETS_KIND_TABLE_H

#include <cstdint>
#include <memory>

#include "sheets/kx_base_sample.h"

// The class of each kind (output_print_kind_rows.h).
struct KindRow {
  std::int32_t kind;
  std::unique_ptr<KX_BaseSample> (*create)();
};

// The row of a SampleKind, or null for a value that names no kind.
const KindRow* FindKind(std::int32_t kind);

#endif  // OUTPUT_PRINT_SHEETS_KIND_TABLE_H

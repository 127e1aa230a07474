#include "entry/kind_table.h"

#include <array>

namespace {

// One row per sheet kind; the sheets add theirs.
const std::array<KindRow, 0> kKindTable{};

}  // namespace

const KindRow* FindKind(std::int32_t kind) {
  for (const KindRow& row : kKindTable)
    if (row.kind == kind) return &row;
  return nullptr;
}

/*
 * Finds the row of the sheet kind, creates its sheet and draws that on the caller's surface; with
 * a null surface or params, or an unknown kind, it returns early and leaves columnCapacity as it
 * was.
 */
#include "entry/preview.h"

#include "sheets/kind_table.h"

namespace {

// The 64 codes from U+4E00 to U+4E3F, both ends included.
CodeList PreviewCodesOfBoldAndThin() {
  CodeList list;
  for (std::uint32_t code = 0x4E00; code <= 0x4E3F; ++code) list.push_back(code);
  return list;
}

}  // namespace

void PreviewSheet(DrawingSurface* surface, const SampleParams* params,
                  std::int32_t* columnCapacity) {
  if (surface == nullptr || params == nullptr) return;
  const KindRow* row = FindKind(params->sampleType);
  if (row == nullptr) return;
  std::unique_ptr<KX_BaseSample> sheet = row->create();
  if (row->kind == BoldAndThin) sheet->SetCodes(PreviewCodesOfBoldAndThin());
  sheet->SetSurface(surface);
  sheet->SetPageFilter(false);
  sheet->Prepare(params);
  sheet->Draw();  // a failed page is not reported to a preview
  if (columnCapacity != nullptr) *columnCapacity = sheet->ColumnCapacity();
}

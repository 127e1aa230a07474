#ifndef OUTPUT_PRINT_SHEETS_REFERENCE_COLUMNS_H
#define OUTPUT_PRINT_SHEETS_REFERENCE_COLUMNS_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sheets/kx_base_sample.h"

using FaceList = std::vector<std::u16string>;

// The fonts of a reference-font list, made for one drawing and released in
// list order when it ends.
class ReferenceFonts {
 public:
  ReferenceFonts(DrawingSurface& surface, std::int32_t tenthsOfPoint, const FaceList& faces);
  ReferenceFonts(const ReferenceFonts&) = delete;
  ReferenceFonts& operator=(const ReferenceFonts&) = delete;
  ~ReferenceFonts();

  const std::vector<std::unique_ptr<SheetFont>>& fonts() const { return fonts_; }

 private:
  std::vector<std::unique_ptr<SheetFont>> fonts_;
};

// The rows of one block: entries [first, first + count) of codes, the first
// row at top, rows pitch apart.
struct BlockRows {
  const CodeList& codes;
  std::size_t first;
  std::size_t count;
  std::int32_t top;
  std::int32_t pitch;

  std::int32_t RowY(std::size_t row) const { return top + static_cast<std::int32_t>(row) * pitch; }
};

// The listed codes in hexadecimal (the caption slot), each in the vertical
// middle of its row.
void DrawCodeColumn(KX_BaseSample& sheet, std::int32_t x, const BlockRows& rows,
                    std::int32_t captionHeight);
// The listed codes in the reference slots (ReferenceSlotFor). Returns the
// next column's x, past the slot that drew the last row.
std::int32_t DrawReferenceColumn(KX_BaseSample& sheet, std::int32_t x, const BlockRows& rows);
// One column of the listed codes per font, in order; returns the next x.
// However long the list, x does not wrap: a column beyond the device range
// ends the sheet.
std::int64_t DrawFontColumns(KX_BaseSample& sheet, std::int64_t x, const BlockRows& rows,
                             const ReferenceFonts& fonts);

#endif  // OUTPUT_PRINT_SHEETS_REFERENCE_COLUMNS_H

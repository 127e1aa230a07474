/*
 * Draws a block's columns, each helper going down the rows of one BlockRows. They leave their last
 * font selected, so a caller selects again before drawing or measuring in another.
 */
#include "sheets/reference_columns.h"

ReferenceFonts::ReferenceFonts(DrawingSurface& surface, std::int32_t tenthsOfPoint,
                               const FaceList& faces) {
  for (const std::u16string& face : faces) {
    // Held by pointer because a SheetFont can be neither copied nor moved when the vector grows.
    fonts_.push_back(std::make_unique<SheetFont>());
    fonts_.back()->CreatePoint(surface, tenthsOfPoint, face);
  }
}

ReferenceFonts::~ReferenceFonts() {
  // A vector does not promise an order for destroying its elements, hence the explicit loop; the
  // fonts' own destructors then find no handle.
  for (const std::unique_ptr<SheetFont>& font : fonts_) font->Delete();
}

void DrawCodeColumn(KX_BaseSample& sheet, std::int32_t x, const BlockRows& rows,
                    std::int32_t captionHeight) {
  sheet.SelectFont(FontSlot::kCaption);
  for (std::size_t row = 0; row < rows.count; ++row)
    sheet.DrawCode(x, rows.RowY(row) + (rows.pitch - captionHeight) / 2,
                   rows.codes[rows.first + row]);
}

std::int32_t DrawReferenceColumn(KX_BaseSample& sheet, std::int32_t x, const BlockRows& rows) {
  for (std::size_t row = 0; row < rows.count; ++row) {
    const std::uint32_t code = rows.codes[rows.first + row];
    // Chosen anew for each row, since neighbouring codes may need different slots.
    sheet.SelectFont(ReferenceSlotFor(code));
    sheet.DrawCharClipped(x, rows.RowY(row), code);
  }
  return x + sheet.CellWidth();
}

std::int64_t DrawFontColumns(KX_BaseSample& sheet, std::int64_t x, const BlockRows& rows,
                             const ReferenceFonts& fonts) {
  for (const std::unique_ptr<SheetFont>& font : fonts.fonts()) {
    sheet.SelectFont(font.get());
    for (std::size_t row = 0; row < rows.count; ++row)
      sheet.DrawCharClipped(x, rows.RowY(row), rows.codes[rows.first + row]);
    x += sheet.CellWidth();
  }
  return x;
}

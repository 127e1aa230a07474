#ifndef OUTPUT_PRINT_SHEETS_SHEET_FONT_H
#define OUTPUT_PRINT_SHEETS_SHEET_FONT_H

#include <cstdint>
#include <string>

#include "output_print.h"

// A font a sheet owns on its surface; released when deleted or destroyed.
class SheetFont {
 public:
  SheetFont() = default;
  SheetFont(const SheetFont&) = delete;
  SheetFont& operator=(const SheetFont&) = delete;
  ~SheetFont() { Delete(); }

  // Both replace a font made before. Failures go unnoticed, as with GDI:
  // selecting a null font leaves the surface's font in place.
  void CreatePoint(DrawingSurface& surface, std::int32_t tenthsOfPoint, const std::u16string& face);
  void CreateHeight(DrawingSurface& surface, std::int32_t height, std::int32_t weight,
                    std::uint32_t pitchAndFamily, const std::u16string& face);
  void Delete();

  SurfaceFont handle() const { return handle_; }

 private:
  DrawingSurface* surface_ = nullptr;
  SurfaceFont handle_ = 0;
};

#endif  // OUTPUT_PRINT_SHEETS_SHEET_FONT_H

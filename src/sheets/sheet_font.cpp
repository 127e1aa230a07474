/*
 * Makes fonts on a surface and gives them back to it, with handle 0 standing for no font.
 */
#include "sheets/sheet_font.h"

void SheetFont::CreatePoint(DrawingSurface& surface, std::int32_t tenthsOfPoint,
                            const std::u16string& face) {
  // Must come before surface_ changes, so that the old font goes back to the surface that made it.
  Delete();
  surface_ = &surface;
  handle_ = surface.CreatePointFont(tenthsOfPoint, face);
}

void SheetFont::CreateHeight(DrawingSurface& surface, std::int32_t height, std::int32_t weight,
                             std::uint32_t pitchAndFamily, const std::u16string& face) {
  Delete();
  surface_ = &surface;
  handle_ = surface.CreateHeightFont(height, weight, pitchAndFamily, face);
}

void SheetFont::Delete() {
  if (surface_ != nullptr && handle_ != 0) surface_->ReleaseFont(handle_);
  // With both members cleared, a repeated call does nothing.
  handle_ = 0;
  surface_ = nullptr;
}

#ifndef OUTPUT_PRINT_SHEETS_SURFACE_SELECTION_H
#define OUTPUT_PRINT_SHEETS_SURFACE_SELECTION_H

#include <cstdint>

#include "output_print.h"

// Selects a value of a surface (a font, a pen, a background mode) and, when
// it goes, the one that was selected before it, whatever was selected in
// between.
template <class Value, Value (DrawingSurface::*kUse)(Value)>
class SurfaceSelection {
 public:
  SurfaceSelection(DrawingSurface& surface, Value value)
      : surface_(surface), previous_((surface.*kUse)(value)) {}
  SurfaceSelection(const SurfaceSelection&) = delete;
  SurfaceSelection& operator=(const SurfaceSelection&) = delete;
  ~SurfaceSelection() { (surface_.*kUse)(previous_); }

  // Selects another value for the rest of the scope.
  void Select(Value value) { (surface_.*kUse)(value); }

 private:
  DrawingSurface& surface_;
  const Value previous_;
};

using FontSelection = SurfaceSelection<SurfaceFont, &DrawingSurface::UseFont>;
using PenSelection = SurfaceSelection<SurfacePen, &DrawingSurface::UsePen>;
using BackgroundModeSelection = SurfaceSelection<std::int32_t, &DrawingSurface::SetBackgroundMode>;

// The background mode that leaves what lies under a text visible.
constexpr std::int32_t kTransparentBackground = 1;

#endif  // OUTPUT_PRINT_SHEETS_SURFACE_SELECTION_H

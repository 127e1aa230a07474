#ifndef OUTPUT_PRINT_SHEETS_SHEET_PEN_H
#define OUTPUT_PRINT_SHEETS_SHEET_PEN_H

#include "output_print.h"

// A dotted pen a sheet owns for one drawing; released when it goes.
class SheetPen {
 public:
  explicit SheetPen(DrawingSurface& surface)
      : surface_(surface), handle_(surface.CreateDottedPen()) {}
  SheetPen(const SheetPen&) = delete;
  SheetPen& operator=(const SheetPen&) = delete;
  ~SheetPen() {
    if (handle_ != 0) surface_.ReleasePen(handle_);
  }

  SurfacePen handle() const { return handle_; }

 private:
  DrawingSurface& surface_;
  SurfacePen handle_;
};

#endif  // OUTPUT_PRINT_SHEETS_SHEET_PEN_H

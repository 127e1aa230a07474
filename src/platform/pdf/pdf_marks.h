#ifndef OUTPUT_PRINT_PLATFORM_PDF_PDF_MARKS_H
#define OUTPUT_PRINT_PLATFORM_PDF_PDF_MARKS_H

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "output_print.h"
#include "platform/pdf/pdf_face.h"

// What a page of a PDF document shows, in device units, kept until the
// document is known to print (a sheet that fails is not printed at all).

struct PdfText {
  std::shared_ptr<PdfFace> face;
  PdfFace::Size size;
  std::int32_t x = 0;
  std::int32_t baseline = 0;
  std::vector<std::uint32_t> glyphs;
  // Of each glyph from x, the font's own advances at its size: a printer's
  // font sets each glyph after the one before, not at GDI's whole units.
  std::vector<double> offsets;
  std::int32_t width = 0;            // as GDI measures the text
  std::vector<std::uint32_t> codes;  // the character of each glyph, real codes
  std::optional<SurfaceRect> clip;
};

struct PdfLine {
  std::int32_t x1, y1, x2, y2;
  bool dotted;
};

using PdfMark = std::variant<PdfText, PdfLine>;

struct PdfPage {
  std::vector<PdfMark> marks;
};

#endif  // OUTPUT_PRINT_PLATFORM_PDF_PDF_MARKS_H

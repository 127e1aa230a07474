#ifndef OUTPUT_PRINT_PLATFORM_PDF_PDF_SURFACE_H
#define OUTPUT_PRINT_PLATFORM_PDF_PDF_SURFACE_H

#include <map>
#include <memory>
#include <vector>

#include "output_print.h"
#include "platform/pdf/face_resolver.h"
#include "platform/pdf/pdf_marks.h"

// A DrawingSurface that keeps each page's text and lines for a PDF, with
// fonts measured as on the 600-dpi printer: point sizes at 600 units per
// inch, GDI's heights, ascents and whole-unit advances over FreeType.
// Text is placed by the top of its cell, as TextOutW places it.
class PdfSurface : public DrawingSurface {
 public:
  static constexpr std::int32_t kUnitsPerInch = 600;

  PdfSurface(FaceResolver& faces, std::int32_t width, std::int32_t height);
  PdfSurface(const PdfSurface&) = delete;
  PdfSurface& operator=(const PdfSurface&) = delete;

  // The pages started so far, the last one maybe still open.
  const std::vector<PdfPage>& pages() const { return pages_; }

  std::int32_t PageWidth() override { return width_; }
  std::int32_t PageHeight() override { return height_; }
  std::int32_t StartPage() override;
  std::int32_t EndPage() override;
  SurfaceFont CreatePointFont(std::int32_t tenthsOfPoint, const std::u16string& face) override;
  SurfaceFont CreateHeightFont(std::int32_t height, std::int32_t weight,
                               std::uint32_t pitchAndFamily, const std::u16string& face) override;
  SurfaceFont UseFont(SurfaceFont font) override;
  void ReleaseFont(SurfaceFont font) override;
  SurfacePen CreateDottedPen() override;
  SurfacePen UsePen(SurfacePen pen) override;
  void ReleasePen(SurfacePen pen) override;
  SurfaceSize MeasureText(const char16_t* text, std::int32_t length) override;
  std::int32_t SetBackgroundMode(std::int32_t mode) override;
  void PutText(std::int32_t x, std::int32_t y, const char16_t* text, std::int32_t length) override;
  void PutTextClipped(std::int32_t x, std::int32_t y, const SurfaceRect& clip, const char16_t* text,
                      std::int32_t length) override;
  void MoveTo(std::int32_t x, std::int32_t y) override;
  void LineTo(std::int32_t x, std::int32_t y) override;

 private:
  struct Font {
    std::shared_ptr<PdfFace> face;
    PdfFace::Size size;
  };
  static constexpr SurfaceFont kOwnFont = 1;
  static constexpr SurfacePen kOwnPen = 1;

  SurfaceFont AddFont(std::int32_t height, std::int32_t weight, const std::u16string& face);
  const Font* Selected();
  PdfText Laid(std::int32_t x, std::int32_t y, const char16_t* text, std::int32_t length);
  void Put(PdfMark mark);

  FaceResolver& faces_;
  std::int32_t width_;
  std::int32_t height_;
  std::map<SurfaceFont, Font> fonts_;
  SurfaceFont nextFont_ = kOwnFont + 1;
  SurfaceFont selectedFont_ = kOwnFont;
  std::map<SurfacePen, bool> pens_;  // dotted or not
  SurfacePen nextPen_ = kOwnPen + 1;
  SurfacePen selectedPen_ = kOwnPen;
  std::int32_t backgroundMode_ = 2;  // OPAQUE
  std::int32_t penX_ = 0;
  std::int32_t penY_ = 0;
  std::vector<PdfPage> pages_;
  bool pageOpen_ = false;
};

#endif  // OUTPUT_PRINT_PLATFORM_PDF_PDF_SURFACE_H

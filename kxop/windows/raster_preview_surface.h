#ifndef OUTPUT_PRINT_KXOP_WINDOWS_RASTER_PREVIEW_SURFACE_H
#define OUTPUT_PRINT_KXOP_WINDOWS_RASTER_PREVIEW_SURFACE_H

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "output_print_gdi.h"
#include "png_writer.h"

// A paged bitmap surface: every StartPage begins a white page of the paper
// size at the resolution asked for; each page is written as PNG when it ends,
// when the next one starts or when Finish is called, as the page prefix
// followed by its number in three digits (page-3-001.png). It counts the
// glyphs drawn: texts of one character, as sheets set their glyphs (codes,
// captions and page numbers are longer). Sheets lay out in device
// units of a 600-dpi printer, so the surface presents that many units per
// inch and GDI scales them to the bitmap's pixels.
class RasterPreviewSurface final : public DrawingSurface {
 public:
  static constexpr int kUnitsPerInch = 600;

  // width and height in pixels at dpi.
  RasterPreviewSurface(std::int32_t width, std::int32_t height, int dpi, const PngWriter& png,
                       std::wstring pagePrefix);
  RasterPreviewSurface(const RasterPreviewSurface&) = delete;
  RasterPreviewSurface& operator=(const RasterPreviewSurface&) = delete;
  ~RasterPreviewSurface() override;

  // Writes the page still open. Returns false if any page failed to write.
  bool Finish();
  int pagesWritten() const { return pagesWritten_; }
  const std::vector<std::wstring>& pagePaths() const { return pagePaths_; }
  int glyphsDrawn() const { return glyphsDrawn_; }

  std::int32_t PageWidth() override { return unitsWide_; }
  std::int32_t PageHeight() override { return unitsHigh_; }
  std::int32_t StartPage() override;
  std::int32_t EndPage() override;
  SurfaceFont CreatePointFont(std::int32_t tenthsOfPoint, const std::u16string& face) override;
  SurfaceFont CreateHeightFont(std::int32_t height, std::int32_t weight,
                               std::uint32_t pitchAndFamily, const std::u16string& face) override {
    return gdi_.CreateHeightFont(height, weight, pitchAndFamily, face);
  }
  SurfaceFont UseFont(SurfaceFont font) override { return gdi_.UseFont(font); }
  void ReleaseFont(SurfaceFont font) override { gdi_.ReleaseFont(font); }
  SurfacePen CreateDottedPen() override { return gdi_.CreateDottedPen(); }
  SurfacePen UsePen(SurfacePen pen) override { return gdi_.UsePen(pen); }
  void ReleasePen(SurfacePen pen) override { gdi_.ReleasePen(pen); }
  SurfaceSize MeasureText(const char16_t* text, std::int32_t length) override {
    return gdi_.MeasureText(text, length);
  }
  std::int32_t SetBackgroundMode(std::int32_t mode) override {
    return gdi_.SetBackgroundMode(mode);
  }
  void PutText(std::int32_t x, std::int32_t y, const char16_t* text, std::int32_t length) override {
    CountGlyph(text, length);
    gdi_.PutText(x, y, text, length);
  }
  void PutTextClipped(std::int32_t x, std::int32_t y, const SurfaceRect& clip, const char16_t* text,
                      std::int32_t length) override {
    CountGlyph(text, length);
    gdi_.PutTextClipped(x, y, clip, text, length);
  }
  void MoveTo(std::int32_t x, std::int32_t y) override { gdi_.MoveTo(x, y); }
  void LineTo(std::int32_t x, std::int32_t y) override { gdi_.LineTo(x, y); }

 private:
  bool WriteOpenPage();
  void CountGlyph(const char16_t* text, std::int32_t length);

  std::int32_t width_;
  std::int32_t height_;
  std::int32_t unitsWide_;
  std::int32_t unitsHigh_;
  const PngWriter& png_;
  std::wstring pagePrefix_;
  HDC dc_;
  GdiSurface gdi_;
  HGDIOBJ firstBitmap_;
  HBITMAP page_ = nullptr;
  int pagesStarted_ = 0;
  int pagesWritten_ = 0;
  int glyphsDrawn_ = 0;
  std::vector<std::wstring> pagePaths_;
  bool failed_ = false;
};

#endif  // OUTPUT_PRINT_KXOP_WINDOWS_RASTER_PREVIEW_SURFACE_H

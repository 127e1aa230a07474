// A surface that draws nothing: an A4 page of a 600-dpi printer, fonts as
// high as their size and every text unit a square, so that sheets lay out
// as on paper while the surface itself costs next to nothing.
#ifndef OUTPUT_PRINT_BENCH_NULL_SURFACE_H
#define OUTPUT_PRINT_BENCH_NULL_SURFACE_H

#include <cstdlib>
#include <vector>

#include "output_print.h"

class NullSurface final : public DrawingSurface {
 public:
  std::int32_t PageWidth() override { return 4760; }
  std::int32_t PageHeight() override { return 6814; }
  std::int32_t StartPage() override { return 1; }
  std::int32_t EndPage() override { return 1; }
  SurfaceFont CreatePointFont(std::int32_t tenthsOfPoint, const std::u16string&) override {
    return AddFont(tenthsOfPoint * 600 / 720);
  }
  SurfaceFont CreateHeightFont(std::int32_t height, std::int32_t, std::uint32_t,
                               const std::u16string&) override {
    return AddFont(height);
  }
  SurfaceFont UseFont(SurfaceFont font) override {
    const SurfaceFont before = selected_;
    selected_ = font;
    return before;
  }
  void ReleaseFont(SurfaceFont) override {}
  SurfacePen CreateDottedPen() override { return 1; }
  SurfacePen UsePen(SurfacePen) override { return 2; }
  void ReleasePen(SurfacePen) override {}
  SurfaceSize MeasureText(const char16_t*, std::int32_t length) override {
    const std::int32_t height =
        selected_ == 0 || selected_ > heights_.size() ? kOwnFontHeight : heights_[selected_ - 1];
    return {height * length, height};
  }
  std::int32_t SetBackgroundMode(std::int32_t) override { return 2; }
  void PutText(std::int32_t, std::int32_t, const char16_t*, std::int32_t) override {}
  void PutTextClipped(std::int32_t, std::int32_t, const SurfaceRect&, const char16_t*,
                      std::int32_t) override {}
  void MoveTo(std::int32_t, std::int32_t) override {}
  void LineTo(std::int32_t, std::int32_t) override {}

 private:
  static constexpr std::int32_t kOwnFontHeight = 100;

  SurfaceFont AddFont(std::int32_t height) {
    heights_.push_back(std::abs(height) > 0 ? std::abs(height) : 1);
    return heights_.size();
  }

  std::vector<std::int32_t> heights_;
  SurfaceFont selected_ = 0;
};

#endif  // OUTPUT_PRINT_BENCH_NULL_SURFACE_H

#ifndef OUTPUT_PRINT_TESTS_LOGGING_SURFACE_H
#define OUTPUT_PRINT_TESTS_LOGGING_SURFACE_H

#include <map>
#include <string>
#include <vector>

#include "output_print.h"

// A DrawingSurface in front of another one that writes a line for every
// call, its arguments and what the surface answered, so that what a sheet
// did on two real surfaces can be laid side by side. Fonts and pens are
// named by the order they were made in ("F2", "P1"); a handle made
// elsewhere is "own", none is "0".
class LoggingSurface : public DrawingSurface {
 public:
  explicit LoggingSurface(DrawingSurface& surface) : surface_(surface) {}

  const std::vector<std::string>& lines() const { return lines_; }

  std::int32_t PageWidth() override;
  std::int32_t PageHeight() override;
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
  // The handles this surface made, by kind, with their names.
  struct Names {
    char prefix;
    std::map<std::uintptr_t, std::string> made;
    int count = 0;

    std::string Made(std::uintptr_t handle);
    std::string Of(std::uintptr_t handle) const;
  };

  void Log(std::string line) { lines_.push_back(std::move(line)); }

  DrawingSurface& surface_;
  Names fonts_{'F', {}, 0};
  Names pens_{'P', {}, 0};
  std::string selected_ = "own";
  std::vector<std::string> lines_;
};

#endif  // OUTPUT_PRINT_TESTS_LOGGING_SURFACE_H

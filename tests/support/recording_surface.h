#ifndef OUTPUT_PRINT_TESTS_RECORDING_SURFACE_H
#define OUTPUT_PRINT_TESTS_RECORDING_SURFACE_H

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "output_print.h"

// A DrawingSurface with fixed metrics that writes one line per drawing call,
// so that tests compare what a sheet drew with the numbers it must draw.
class RecordingSurface : public DrawingSurface {
 public:
  struct Font {
    std::int32_t size;    // tenths of a point, or the logical height
    std::int32_t weight;  // 0 for point fonts
    std::u16string face;
  };
  using Metrics = std::function<SurfaceSize(const Font&, const std::u16string&)>;

  RecordingSurface(std::int32_t width = 4800, std::int32_t height = 6800);

  // Text metrics; by default every unit is a square as high as the font size.
  void SetMetrics(Metrics metrics) { metrics_ = std::move(metrics); }
  // Makes the n-th call (from 1) of StartPage or EndPage fail.
  void FailStartPage(int call) { failStart_ = call; }
  void FailEndPage(int call) { failEnd_ = call; }
  // Adds the face of the selected font to every text record.
  void ShowFaces() { showFaces_ = true; }
  // The font selected before anyone draws, in place of the surface's own
  // (1000); 0 is "none".
  void StartWithFont(SurfaceFont font) { selected_ = original_ = font; }
  SurfaceFont original() const { return original_; }
  // UseFont arguments that were neither live nor the original font: released
  // ones (a host surface may have freed them) or ones never made here.
  const std::vector<SurfaceFont>& StaleFontUses() const { return staleFontUses_; }

  const std::vector<std::string>& calls() const { return calls_; }
  // The recorded lines that begin with prefix.
  std::vector<std::string> CallsStartingWith(const std::string& prefix) const;
  // Fonts made and not yet released.
  int LiveFonts() const { return static_cast<int>(fonts_.size()); }
  int LivePens() const { return livePens_; }
  const Font* FontOf(SurfaceFont handle) const;
  SurfaceFont selected() const { return selected_; }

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
  SurfaceFont AddFont(Font font);
  std::string Describe(const char16_t* text, std::int32_t length) const;

  std::int32_t width_;
  std::int32_t height_;
  Metrics metrics_;
  std::map<SurfaceFont, Font> fonts_;
  SurfaceFont nextFont_ = 1;
  SurfaceFont selected_ = 1000;  // the surface's own font
  SurfaceFont original_ = 1000;
  std::set<SurfaceFont> releasedFonts_;
  std::vector<SurfaceFont> staleFontUses_;
  SurfacePen selectedPen_ = 2000;
  SurfacePen nextPen_ = 1;
  int livePens_ = 0;
  std::int32_t backgroundMode_ = 2;
  int startCalls_ = 0;
  int endCalls_ = 0;
  int failStart_ = 0;
  int failEnd_ = 0;
  bool showFaces_ = false;
  std::vector<std::string> calls_;
};

// UTF-16 to UTF-8, for readable records and failure messages.
std::string Utf8(const std::u16string& text);

#endif  // OUTPUT_PRINT_TESTS_RECORDING_SURFACE_H

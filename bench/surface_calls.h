// The calls a sheet makes on a DrawingSurface, recorded on their way to a
// real surface, and their replay onto another one: the replay makes exactly
// the drawing calls of the sheet and does nothing else, the floor of any
// sheet that draws the same page.
#ifndef OUTPUT_PRINT_BENCH_SURFACE_CALLS_H
#define OUTPUT_PRINT_BENCH_SURFACE_CALLS_H

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "output_print.h"

struct SurfaceCall {
  enum class Kind {
    PageWidth,
    PageHeight,
    StartPage,
    EndPage,
    CreatePointFont,
    CreateHeightFont,
    UseFont,
    ReleaseFont,
    CreateDottedPen,
    UsePen,
    ReleasePen,
    MeasureText,
    SetBackgroundMode,
    PutText,
    PutTextClipped,
    MoveTo,
    LineTo,
  };
  static constexpr std::size_t kNoHandle = static_cast<std::size_t>(-1);

  Kind kind = Kind::PageWidth;
  std::int32_t x = 0;  // also the size of a font, the background mode
  std::int32_t y = 0;  // also the weight of a font
  std::uint32_t pitchAndFamily = 0;
  SurfaceRect clip = {};
  std::u16string text;  // also the face of a font
  // The handle this call hands over (UseFont, ReleaseFont, UsePen,
  // ReleasePen) as the number of the call that gave it; kNoHandle with
  // foreignHandle for one the surface never gave.
  std::size_t handleFrom = kNoHandle;
  std::uintptr_t foreignHandle = 0;
};

// Passes every call on to inner and records it.
class CallRecorder final : public DrawingSurface {
 public:
  explicit CallRecorder(DrawingSurface& inner) : inner_(inner) {}

  const std::vector<SurfaceCall>& calls() const { return calls_; }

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
  SurfaceCall& Add(SurfaceCall::Kind kind);
  // Notes that the last call gave handle.
  void Gave(std::uintptr_t handle);
  void Hands(SurfaceCall& call, std::uintptr_t handle) const;

  DrawingSurface& inner_;
  std::vector<SurfaceCall> calls_;
  // The call that last gave each handle: GDI hands a freed handle's value
  // out again.
  std::unordered_map<std::uintptr_t, std::size_t> given_;
};

// Makes the recorded calls on surface, in order, with the handles it gives.
void Replay(const std::vector<SurfaceCall>& calls, DrawingSurface& surface);

#endif  // OUTPUT_PRINT_BENCH_SURFACE_CALLS_H

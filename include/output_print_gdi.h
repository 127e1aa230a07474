// A DrawingSurface over a Windows device context, for hosts that draw on an
// HDC (a window, a bitmap, a printer) and for the library's own printing.
// Header-only so that the DLL keeps exactly its four exports. Programs
// including it link gdi32 and usp10.
#ifndef OUTPUT_PRINT_GDI_H
#define OUTPUT_PRINT_GDI_H

#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <vector>

#include "output_print.h"
#include "output_print_gdi_shaping.h"

static_assert(sizeof(wchar_t) == sizeof(char16_t), "UTF-16 text is passed to GDI as is");

class GdiSurface : public DrawingSurface {
 public:
  // output receives the drawing; attributes answers the queries (as an MFC
  // CDC's two handles). Neither is owned.
  explicit GdiSurface(HDC output, HDC attributes = nullptr)
      : output_(output), attributes_(attributes ? attributes : output) {}
  GdiSurface(const GdiSurface&) = delete;
  GdiSurface& operator=(const GdiSurface&) = delete;

  std::int32_t PageWidth() override { return GetDeviceCaps(attributes_, HORZRES); }
  std::int32_t PageHeight() override { return GetDeviceCaps(attributes_, VERTRES); }
  std::int32_t StartPage() override { return ::StartPage(output_); }
  std::int32_t EndPage() override { return ::EndPage(output_); }

  SurfaceFont CreatePointFont(std::int32_t tenthsOfPoint, const std::u16string& face) override {
    // Points to device units on the attribute context, as MFC's CreatePointFont,
    // in 64 bits so that no size overflows.
    const std::int64_t em =
        std::int64_t{GetDeviceCaps(attributes_, LOGPIXELSY)} * tenthsOfPoint / 720;
    POINT size = {0, static_cast<LONG>(std::clamp(em, -kLargestEm, kLargestEm))};
    POINT origin = {0, 0};
    DPtoLP(attributes_, &size, 1);
    DPtoLP(attributes_, &origin, 1);
    LOGFONTW font = {};
    const std::int64_t height = std::llabs(std::int64_t{size.y} - origin.y);
    font.lfHeight = -static_cast<LONG>(std::min<std::int64_t>(height, LONG_MAX));
    font.lfCharSet = DEFAULT_CHARSET;
    CopyFace(face, font);
    return reinterpret_cast<SurfaceFont>(CreateFontIndirectW(&font));
  }

  SurfaceFont CreateHeightFont(std::int32_t height, std::int32_t weight,
                               std::uint32_t pitchAndFamily, const std::u16string& face) override {
    LOGFONTW font = {};
    font.lfHeight = static_cast<LONG>(std::clamp<std::int64_t>(height, -kLargestEm, kLargestEm));
    font.lfWeight = weight;
    font.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
    CopyFace(face, font);
    return reinterpret_cast<SurfaceFont>(CreateFontIndirectW(&font));
  }

  SurfaceFont UseFont(SurfaceFont font) override {
    return reinterpret_cast<SurfaceFont>(SelectObject(output_, reinterpret_cast<HGDIOBJ>(font)));
  }
  void ReleaseFont(SurfaceFont font) override { DeleteObject(reinterpret_cast<HGDIOBJ>(font)); }

  SurfacePen CreateDottedPen() override {
    return reinterpret_cast<SurfacePen>(CreatePen(PS_DOT, 1, RGB(0, 0, 0)));
  }
  SurfacePen UsePen(SurfacePen pen) override {
    return reinterpret_cast<SurfacePen>(SelectObject(output_, reinterpret_cast<HGDIOBJ>(pen)));
  }
  void ReleasePen(SurfacePen pen) override { DeleteObject(reinterpret_cast<HGDIOBJ>(pen)); }

  SurfaceSize MeasureText(const char16_t* text, std::int32_t length) override {
    SIZE size = {0, 0};
    std::vector<WORD> glyphs = Shaped(text, length);
    if (glyphs.empty())
      GetTextExtentPoint32W(output_, Wide(text), length, &size);
    else
      GetTextExtentPointI(output_, glyphs.data(), static_cast<int>(glyphs.size()), &size);
    return {size.cx, size.cy};
  }
  std::int32_t SetBackgroundMode(std::int32_t mode) override { return SetBkMode(output_, mode); }
  void PutText(std::int32_t x, std::int32_t y, const char16_t* text, std::int32_t length) override {
    const std::vector<WORD> glyphs = Shaped(text, length);
    if (glyphs.empty())
      TextOutW(output_, x, y, Wide(text), length);
    else
      PutGlyphs(x, y, 0, nullptr, glyphs);
  }
  void PutTextClipped(std::int32_t x, std::int32_t y, const SurfaceRect& clip, const char16_t* text,
                      std::int32_t length) override {
    RECT rect = {clip.left, clip.top, clip.right, clip.bottom};
    const std::vector<WORD> glyphs = Shaped(text, length);
    if (glyphs.empty())
      ExtTextOutW(output_, x, y, ETO_CLIPPED, &rect, Wide(text), static_cast<UINT>(length),
                  nullptr);
    else
      PutGlyphs(x, y, ETO_CLIPPED, &rect, glyphs);
  }
  void MoveTo(std::int32_t x, std::int32_t y) override { MoveToEx(output_, x, y, nullptr); }
  void LineTo(std::int32_t x, std::int32_t y) override { ::LineTo(output_, x, y); }

 private:
  // Fonts are rasterized up to an em of 65535 device units (a 16-bit ppem);
  // a larger one comes out one unit high, so larger sizes get the largest.
  static constexpr std::int64_t kLargestEm = 65535;

  static const wchar_t* Wide(const char16_t* text) {
    return reinterpret_cast<const wchar_t*>(text);
  }
  // Glyphs for text with a surrogate pair; empty (use the plain calls) for
  // other text, so BMP text draws as before, and when shaping fails.
  std::vector<WORD> Shaped(const char16_t* text, std::int32_t length) const {
    if (!GdiShapedGlyphs::HasSurrogatePair(Wide(text), length)) return {};
    return GdiShapedGlyphs::Of(output_, Wide(text), length);
  }
  void PutGlyphs(std::int32_t x, std::int32_t y, UINT options, const RECT* clip,
                 const std::vector<WORD>& glyphs) {
    ExtTextOutW(output_, x, y, options | ETO_GLYPH_INDEX, clip,
                reinterpret_cast<const wchar_t*>(glyphs.data()), static_cast<UINT>(glyphs.size()),
                nullptr);
  }
  static void CopyFace(const std::u16string& face, LOGFONTW& font) {
    const std::size_t n = face.size() < LF_FACESIZE - 1 ? face.size() : LF_FACESIZE - 1;
    for (std::size_t i = 0; i < n; ++i) font.lfFaceName[i] = static_cast<wchar_t>(face[i]);
    font.lfFaceName[n] = L'\0';
  }

  HDC output_;
  HDC attributes_;
};

#endif  // OUTPUT_PRINT_GDI_H

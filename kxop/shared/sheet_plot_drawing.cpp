#include "sheet_plot_drawing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "code_lists/utf8_decoder.h"

namespace {

std::u16string Utf16(const std::string& utf8) {
  std::u16string text;
  for (const char32_t c : DecodeUtf8(utf8)) {
    if (c < 0x10000) {
      text += static_cast<char16_t>(c);
    } else {
      text += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      text += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  return text;
}

// The fonts and the dotted pen of one drawing, made when first used and
// released at its end with what the surface held before selected again.
class PlotTools {
 public:
  PlotTools(DrawingSurface& surface, const std::u16string& face) : surface_(surface), face_(face) {}
  PlotTools(const PlotTools&) = delete;
  PlotTools& operator=(const PlotTools&) = delete;
  ~PlotTools() {
    if (fontBefore_) surface_.UseFont(*fontBefore_);
    if (penBefore_) surface_.UsePen(*penBefore_);
    for (const auto& [size, font] : fonts_) surface_.ReleaseFont(font);
    if (dotted_ != 0) surface_.ReleasePen(dotted_);
  }

  // Of a logical height, as CreateFontW takes it: negative for the em.
  void UseFont(long height) {
    SurfaceFont& font = fonts_[height];
    if (font == 0)
      font = surface_.CreateHeightFont(static_cast<std::int32_t>(height), 400, 0, face_);
    const SurfaceFont before = surface_.UseFont(font);
    if (!fontBefore_) fontBefore_ = before;
  }

  // The dotted pen, or the pen the surface had before.
  void UsePen(bool dotted) {
    if (dotted && dotted_ == 0) dotted_ = surface_.CreateDottedPen();
    if (!dotted && !penBefore_) return;
    const SurfacePen before = surface_.UsePen(dotted ? dotted_ : *penBefore_);
    if (!penBefore_) penBefore_ = before;
  }

 private:
  DrawingSurface& surface_;
  std::u16string face_;
  std::map<long, SurfaceFont> fonts_;
  SurfacePen dotted_ = 0;
  std::optional<SurfaceFont> fontBefore_;
  std::optional<SurfacePen> penBefore_;
};

}  // namespace

bool DrawSheetPlot(const SheetPlot& plot, DrawingSurface& surface, const std::u16string& face,
                   std::string& failed) {
  const double scale = std::min(static_cast<double>(surface.PageWidth()) / plot.width,
                                static_cast<double>(surface.PageHeight()) / plot.height);
  const auto at = [scale](std::int32_t v) {
    return static_cast<std::int32_t>(std::lround(v * scale));
  };
  const auto paged = [&failed](const char* call, std::int32_t result) {
    if (result < 0) failed = std::string(call) + "() failed with " + std::to_string(result);
    return result >= 0;
  };
  PlotTools tools(surface, face);
  const std::int32_t mode = surface.SetBackgroundMode(1);
  bool open = false, ok = true;
  for (auto item = plot.items.begin(); ok && item != plot.items.end(); ++item) {
    switch (item->call) {
      case PlotCall::Page:
        ok = (!open || paged("EndPage", surface.EndPage())) &&
             paged("StartPage", surface.StartPage());
        open = ok;
        break;
      case PlotCall::Text: {
        // The plot's page has 600 dots an inch: an em of so many tenths of a
        // point is 600 / 720 dots each, in proportion on the surface's page.
        tools.UseFont(-std::max(1L, std::lround(item->size * scale * 600 / 720)));
        const std::u16string text = Utf16(item->text);
        surface.PutText(at(item->x1), at(item->y1), text.c_str(),
                        static_cast<std::int32_t>(text.size()));
        break;
      }
      case PlotCall::Line:
      case PlotCall::Dotted:
        tools.UsePen(item->call == PlotCall::Dotted);
        surface.MoveTo(at(item->x1), at(item->y1));
        surface.LineTo(at(item->x2), at(item->y2));
        break;
    }
  }
  surface.SetBackgroundMode(mode);
  return ok && (!open || paged("EndPage", surface.EndPage()));
}

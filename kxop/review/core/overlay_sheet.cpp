/*
 * Draws the sheet from top to bottom as separate bands: a header with the legend, one band for
 * each row of cells, and a footer one margin tall. Each band is painted in memory, passed to a
 * PngStream and dropped, so memory use follows one row of cells and not the whole sheet. The band
 * heights must add up to exactly what OverlayLayout::Height returns, because the PNG header states
 * that height before the first band is written. Within a row the cells come first and their frames
 * last, since a cell paints over its whole area.
 */
#include "overlay_sheet.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <system_error>
#include <vector>

#include "code_list_file.h"
#include "png_stream.h"

namespace {

constexpr uint8_t kGridGrey = 200;
// Glyph files' own default: the em square runs from 0.12 em below the
// baseline to 0.88 em above it.
constexpr double kAscent = 0.88;

// One band of the sheet, as tall as a row of cells, white to begin with.
struct Band {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;

  // Widening to size_t before multiplying keeps the byte count out of int arithmetic.
  Band(int w, int h) : width(w), height(h), rgb(static_cast<size_t>(w) * h * 3, 255) {}
  // Rows run downward, three bytes to a pixel. There is no bounds check here, so callers clip x
  // and y first.
  uint8_t* At(int x, int y) { return rgb.data() + (static_cast<size_t>(y) * width + x) * 3; }
};

// Sets text in one font at one size with FreeType, each character's
// coverage blending the paper toward a colour.
class LabelWriter {
 public:
  // Any failure leaves face_ empty, including a size the font cannot be set to. Check Ok() before
  // calling Width or Draw, as both use the face without testing it.
  LabelWriter(const std::filesystem::path& font, int pixels) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return;
    library_.reset(library);
    FT_Face face = nullptr;
    if (FT_New_Face(library_.get(), font.c_str(), 0, &face) != 0) return;
    face_.reset(face);
    if (FT_Set_Pixel_Sizes(face_.get(), 0, static_cast<FT_UInt>(pixels)) != 0) face_.reset();
  }
  bool Ok() const { return face_ != nullptr; }

  // Adds up advances as Draw does, skipping characters that fail to load, so measured and drawn
  // text end at the same x. FreeType gives advances in 64ths of a pixel: 650 >> 6 is 10 whole
  // pixels.
  int Width(const std::string& text) {
    int width = 0;
    for (char c : text) {
      // Without the cast a char above 127 could be negative and turn into a huge character code.
      if (FT_Load_Char(face_.get(), static_cast<unsigned char>(c), FT_LOAD_DEFAULT) == 0) {
        width += static_cast<int>(face_->glyph->advance.x >> 6);
      }
    }
    return width;
  }

  // The text with its baseline at y, starting at x.
  void Draw(Band& band, const std::string& text, int x, int y, const uint8_t colour[3]) {
    for (char c : text) {
      if (FT_Load_Char(face_.get(), static_cast<unsigned char>(c), FT_LOAD_RENDER) != 0) continue;
      const FT_GlyphSlot slot = face_->glyph;
      const FT_Bitmap& bitmap = slot->bitmap;
      for (unsigned row = 0; row < bitmap.rows; ++row) {
        for (unsigned column = 0; column < bitmap.width; ++column) {
          // bitmap_left counts from the pen position, while bitmap_top counts upward from the
          // baseline and the band's y runs downward. With the baseline at 24 and bitmap_top 18,
          // the first bitmap row lands on y 6.
          const int px = x + slot->bitmap_left + static_cast<int>(column);
          const int py = y - slot->bitmap_top + static_cast<int>(row);
          if (px < 0 || px >= band.width || py < 0 || py >= band.height) continue;
          // pitch is the distance between bitmap rows in bytes, which may be more than the width.
          const int cover = bitmap.buffer[row * bitmap.pitch + column];
          uint8_t* pixel = band.At(px, py);
          // Coverage 0 leaves the pixel alone and 255 gives the full colour. Black at coverage 128
          // on white paper gives 255 - 128 = 127.
          for (int k = 0; k < 3; ++k)
            pixel[k] = static_cast<uint8_t>(pixel[k] + (colour[k] - pixel[k]) * cover / 255);
        }
      }
      x += static_cast<int>(slot->advance.x >> 6);
    }
  }

 private:
  struct LibraryDone {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
  };
  struct FaceDone {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
  };
  // Members are destroyed in reverse order of declaration. FT_Done_FreeType also frees the
  // library's faces, so swapping these two would free the face twice.
  std::unique_ptr<FT_LibraryRec_, LibraryDone> library_;  // outlives the face
  std::unique_ptr<FT_FaceRec_, FaceDone> face_;
};

constexpr uint8_t kBlack[3] = {0, 0, 0};
const std::pair<const char*, const uint8_t*> kLegend[] = {{"OLD only", kOldOnly},
                                                          {"NEW only", kNewOnly},
                                                          {"both", kBlack},
                                                          {"where they differ", kChangedArea}};

// The legend's words in their colours, one after the other; returns where it ends.
int DrawLegend(Band* band, const OverlayLayout& layout, LabelWriter& labels) {
  // At 160 pixels per em the margin is 20 and the label height 32, so the baseline is at 44 in a
  // header of 52, leaving 8 rows for descenders.
  const int baseline = layout.Margin() + layout.LabelHeight() * 3 / 4;
  int x = layout.Margin();
  for (const auto& [text, colour] : kLegend) {
    // A null band only measures, over the same steps as drawing. The returned end includes a
    // margin after the last word.
    if (band != nullptr) labels.Draw(*band, text, x, baseline, colour);
    x += labels.Width(text) + layout.Margin();
  }
  return x;
}

// Cell frames: a grey line along the top and left of every cell of the row,
// and closing lines right and below.
void DrawFrames(Band& band, const OverlayLayout& layout, size_t cellsInRow) {
  const int left = layout.Margin();
  // The closing line falls one pixel past the last cell, which is what the + 1 in
  // OverlayLayout::Width makes room for. Ten cells of 200 from x 20 put it at 2020, in a sheet
  // 2041 wide.
  const int right = left + static_cast<int>(cellsInRow) * layout.CellWidth();
  for (int x = left; x <= right && x < band.width; ++x) {
    for (int y : {0, band.height - 1}) std::fill_n(band.At(x, y), 3, kGridGrey);
  }
  for (size_t i = 0; i <= cellsInRow; ++i) {
    const int x = left + static_cast<int>(i) * layout.CellWidth();
    for (int y = 0; y < band.height && x < band.width; ++y)
      std::fill_n(band.At(x, y), 3, kGridGrey);
  }
}

// A frame a few pixels outside the area where the drawings at the proofing
// size differ, scaled to the cell.
void DrawChangedArea(Band& band, int left, const PixelWindow& window, const PixelWindow& area,
                     double scale) {
  constexpr int kPadding = 3;
  // Both helpers turn proofing pixels into band pixels. If the proofing size is 40 and the cell's
  // em 160, scale is 4; with window.left at -20, an area.left of 5 becomes left + 20 + 20.
  const auto cellX = [&](double x) {
    return left + static_cast<int>(std::lround(x * scale - window.left));
  };
  // Glyph y runs upward and band y downward, hence the subtraction: with window.top 161 and scale
  // 4, y 30 becomes row 41.
  const auto cellY = [&](double y) {
    return static_cast<int>(std::lround(window.top - y * scale));
  };
  // The padding is clamped to the cell's glyph window, so the frame does not run into a
  // neighbouring cell or the label.
  const int x0 = std::max(left, cellX(area.left) - kPadding);
  const int x1 =
      std::min(left + static_cast<int>(window.width) - 1, cellX(area.Right()) + kPadding);
  const int y0 = std::max(0, cellY(area.top) - kPadding);
  const int y1 = std::min(static_cast<int>(window.height) - 1, cellY(area.Bottom()) + kPadding);
  for (int x = x0; x <= x1; ++x) {
    for (int y : {y0, y1}) std::copy_n(kChangedArea, 3, band.At(x, y));
  }
  for (int y = y0; y <= y1; ++y) {
    for (int x : {x0, x1}) std::copy_n(kChangedArea, 3, band.At(x, y));
  }
}

void DrawCell(Band& band, int left, const ChangedGlyph& glyph, const Comparison& comparison,
              const OverlayLayout& layout, OutlineRasterizer& rasterizer, LabelWriter& labels) {
  const int em = layout.pixelsPerEm;
  // The origin lies one margin in from the left. At 160 pixels per em the window is left -20, top
  // 141 + 20 = 161, and 200 by 200 pixels.
  const PixelWindow window{-layout.Margin(), std::lround(kAscent * em) + layout.Margin(),
                           layout.CellWidth(), em + 2 * layout.Margin()};
  Canvas before, after;
  // Each glyph is scaled by its own font's em, so a 1000-unit and a 2048-unit font come out
  // equally large. Sharing one window lets a single index address the same pixel in both canvases.
  rasterizer.Render(glyph.before, static_cast<double>(em) / comparison.beforeEm, window, before);
  rasterizer.Render(glyph.after, static_cast<double>(em) / comparison.afterEm, window, after);
  for (long y = 0; y < window.height; ++y) {
    for (long x = 0; x < window.width; ++x) {
      const size_t i = static_cast<size_t>(y * window.width + x);
      // Full coverage in the old glyph alone gives 255, 0, 0; in the new alone 0, 0, 255; in both
      // 0, 0, 0. Partial coverage gives the shades between.
      const int o = before.coverage[i];
      const int n = after.coverage[i];
      uint8_t* pixel = band.At(left + static_cast<int>(x), static_cast<int>(y));
      // Each glyph takes away what the other's colour keeps.
      pixel[0] = static_cast<uint8_t>(255 - n);
      pixel[1] = static_cast<uint8_t>(255 - std::max(o, n));
      pixel[2] = static_cast<uint8_t>(255 - o);
    }
  }
  // pixelsPerEm is the divisor of the scale below, so it must be positive.
  if (glyph.difference.pixels > 0 && comparison.pixelsPerEm > 0) {
    DrawChangedArea(band, left, window, glyph.difference.area,
                    static_cast<double>(em) / comparison.pixelsPerEm);
  }
  const std::string code = HexCode(glyph.code);
  const int baseline = static_cast<int>(window.height) + layout.LabelHeight() * 3 / 4;
  labels.Draw(band, code, left + (layout.CellWidth() - labels.Width(code)) / 2, baseline, kBlack);
}

}  // namespace

int OverlayLayout::Width(size_t cells) const {
  return 2 * Margin() + static_cast<int>(std::min<size_t>(cells, columns)) * CellWidth() + 1;
}

int OverlayLayout::Height(size_t cells) const {
  // Rounds up, so a partly filled last row counts in full: 11 cells in 10 columns give 20 / 10 = 2
  // rows. columns must not be zero.
  const size_t rows = (cells + columns - 1) / columns;
  return HeaderHeight() + static_cast<int>(rows) * CellHeight() + Margin();
}

int OverlayLayout::CellLeft(size_t i) const {
  return Margin() + static_cast<int>(i % columns) * CellWidth();
}

int OverlayLayout::CellTop(size_t i) const {
  return HeaderHeight() + static_cast<int>(i / columns) * CellHeight();
}

bool WriteOverlaySheet(const std::filesystem::path& png, const Comparison& comparison,
                       const std::filesystem::path& labelFont, const OverlayLayout& layout,
                       std::string& error) {
  const size_t cells = comparison.changed.size();
  if (cells == 0) {
    error = "no changed glyph to draw";
    return false;
  }
  LabelWriter labels(labelFont, layout.LabelHeight() * 3 / 4);
  if (!labels.Ok()) {
    error = "cannot open the label font " + labelFont.string();
    return false;
  }
  // At least as wide as the legend.
  const int width = std::max(layout.Width(cells), DrawLegend(nullptr, layout, labels));
  bool written = false;
  {
    // The enclosing block ends the stream's life, and so closes the file, before a failed sheet is
    // removed below.
    PngStream stream(png, static_cast<uint32_t>(width),
                     static_cast<uint32_t>(layout.Height(cells)));
    Band header(width, layout.HeaderHeight());
    DrawLegend(&header, layout, labels);
    written = stream.Write(header.rgb.data(), static_cast<uint32_t>(header.height));
    OutlineRasterizer rasterizer;
    for (size_t first = 0; first < cells && written; first += layout.columns) {
      const size_t inRow = std::min<size_t>(layout.columns, cells - first);
      // A new band starts white, so the unused places of a short last row stay blank.
      Band band(width, layout.CellHeight());
      for (size_t k = 0; k < inRow; ++k) {
        DrawCell(band, layout.CellLeft(first + k), comparison.changed[first + k], comparison,
                 layout, rasterizer, labels);
      }
      DrawFrames(band, layout, inRow);
      written = stream.Write(band.rgb.data(), static_cast<uint32_t>(band.height));
    }
    Band footer(width, layout.Margin());
    // Finish runs only when every band was accepted, and its result counts too, because it closes
    // the file.
    written = written && stream.Write(footer.rgb.data(), static_cast<uint32_t>(footer.height)) &&
              stream.Finish();
  }
  if (!written) {
    // The error_code overload does not throw on a file system error, so the caller still gets the
    // write failure.
    std::error_code ignored;
    std::filesystem::remove(png, ignored);
  }
  if (!written) error = "cannot write " + png.string();
  return written;
}

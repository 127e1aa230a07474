#ifndef OUTPUT_PRINT_SHEETS_KX_BASE_SAMPLE_H
#define OUTPUT_PRINT_SHEETS_KX_BASE_SAMPLE_H

#include <cstdint>
#include <string>

#include "output_print.h"
#include "sheets/code_list.h"
#include "sheets/sheet_font.h"

// One UTF-16 unit for codes up to U+FFFF, a surrogate pair above.
std::u16string CodeToText(std::uint32_t code);

// The common ground of every sample sheet: surface, page geometry, the eight
// font slots, the code lists, page counting and the page filter. A sheet lays
// out all its pages in Draw; the last page is left open for the caller.
class KX_BaseSample {
 public:
  KX_BaseSample();
  KX_BaseSample(const KX_BaseSample&) = delete;
  KX_BaseSample& operator=(const KX_BaseSample&) = delete;
  virtual ~KX_BaseSample() = 0;

  virtual ResultCode Draw() = 0;
  // Page rectangle, fonts 0, 1, 2, 5, 6, 7 and page 1. Nothing without a surface.
  virtual void Prepare(const SampleParams* params);

  void SetSurface(DrawingSurface* surface);
  void SetPageFilter(bool on);
  void SetCodes(const CodeList& list);
  void SetSecondCodes(const CodeList& list);
  void SetTitle(const std::u16string& text);
  void SetSubtitle(const std::u16string& text);

  std::int32_t CellWidth() const { return cellWidth; }
  std::int32_t LineHeight() const { return lineHeight; }
  std::int32_t ColumnCapacity() const { return columnCapacity; }

  void SelectFontAt(int index);
  void SelectFont(const SheetFont* font);

  void DrawChar(std::int32_t x, std::int32_t y, std::uint32_t code);
  void DrawCharClipped(std::int32_t x, std::int32_t y, std::uint32_t code);
  void DrawCode(std::int32_t x, std::int32_t y, std::uint32_t code);
  void DrawFrame(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
  void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  ResultCode DrawCodeGrid(bool useIndexCodes);
  ResultCode NewPage();
  void DrawPageFrame();

 protected:
  static constexpr int kFontSlots = 8;

  bool IsPageVisible() const;
  // Drawing happens only with a surface, on a visible page.
  bool CanDraw() const { return surface != nullptr && IsPageVisible(); }
  std::int32_t PageWidth() const { return pageRect.right - pageRect.left; }
  // A line height stretched by the row spacing, truncated toward zero.
  std::int32_t RowPitch(std::int32_t height) const;
  // Selects a font, remembering the surface's own font for the destructor.
  SurfaceFont SwapFont(SurfaceFont font);
  void MeasureSelectedFont();
  SurfaceSize MeasureString(const std::u16string& text);
  void PutString(std::int32_t x, std::int32_t y, const std::u16string& text);
  // Text on a transparent background; the surface's mode is restored after.
  void PutTransparent(std::int32_t x, std::int32_t y, const std::u16string& text);

  DrawingSurface* surface = nullptr;
  bool pageFilter = true;
  std::int32_t cursorY = 200;
  std::int32_t pageNumber = 0;
  SurfaceRect pageRect = {0, 0, 0, 0};
  std::int32_t upem = 1000;
  std::int32_t ruleY = 200;
  std::int32_t cellWidth = 0;
  std::int32_t lineHeight = 0;
  std::u16string title;
  std::u16string subtitle;
  SheetFont fonts[kFontSlots];
  CodeList codes;
  CodeList secondCodes;
  const SampleParams* params = nullptr;
  std::int32_t columnCapacity = 0;

 private:
  SurfaceFont surfaceFont_ = 0;  // selected before the sheet's first font
};

#endif  // OUTPUT_PRINT_SHEETS_KX_BASE_SAMPLE_H

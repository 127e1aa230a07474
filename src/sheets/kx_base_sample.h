#ifndef OUTPUT_PRINT_SHEETS_KX_BASE_SAMPLE_H
#define OUTPUT_PRINT_SHEETS_KX_BASE_SAMPLE_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "output_print.h"
#include "sheets/code_list.h"
#include "sheets/font_slot.h"
#include "sheets/page_geometry.h"
#include "sheets/sheet_font.h"
#include "sheets/surface_selection.h"

// One UTF-16 unit for codes up to U+FFFF, a surrogate pair above.
std::u16string CodeToText(std::uint32_t code);

// How a code list is laid out in column blocks of rows (list and contrast sheets).
struct BlockPlan {
  std::int32_t rowPitch = 0;
  std::size_t rowsPerBlock = 0;
  std::size_t blockCount = 0;
  std::int32_t blocksPerPage = 0;
  std::int32_t blockWidth = 0;  // spread so that a page's blocks share its width
};

// The common ground of every sample sheet: surface, page geometry, the font
// slots, the code lists, page counting and the page filter. A sheet lays
// out all its pages in Draw; the last page is left open for the caller.
class KX_BaseSample {
 public:
  KX_BaseSample();
  KX_BaseSample(const KX_BaseSample&) = delete;
  KX_BaseSample& operator=(const KX_BaseSample&) = delete;
  virtual ~KX_BaseSample() = 0;

  virtual ResultCode Draw() = 0;
  // Page rectangle, every slot but the reference ones, and page 1. Nothing
  // without a surface.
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
  // The pages laid out so far, visible or not.
  std::int32_t PageCount() const { return pageNumber; }

  void SelectFont(FontSlot slot);
  void SelectFont(const SheetFont* font);

  // A point outside the device range (layout_limits.h) is not drawn: it
  // ends the sheet with kBadData.
  void DrawChar(std::int64_t x, std::int64_t y, std::uint32_t code);
  void DrawCharClipped(std::int64_t x, std::int64_t y, std::uint32_t code);
  void DrawCode(std::int64_t x, std::int64_t y, std::uint32_t code);
  void DrawFrame(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);
  void DrawLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
  ResultCode DrawCodeGrid(bool useIndexCodes);
  ResultCode NewPage();
  void DrawPageFrame();

 protected:
  bool IsPageVisible() const;
  // Drawing happens only with a surface, on a visible page, and not after a
  // fault.
  bool CanDraw() const { return surface != nullptr && fault_ == 0 && IsPageVisible(); }
  // A value that no page can be laid out with: the page size (kBadData), a
  // text extent (kFontTooLarge), a point outside the device range
  // (kBadData). The first one ends the sheet: nothing more is drawn, no page
  // ended or begun, and Draw returns its code (Outcome).
  void Fail(ResultCode code);
  ResultCode Fault() const { return fault_; }
  ResultCode Outcome(ResultCode result) const { return fault_ != 0 ? fault_ : result; }
  std::int32_t PageWidth() const { return pageRect.right - pageRect.left; }
  std::int32_t PageHeight() const { return pageRect.bottom - pageRect.top; }
  // A column of hexadecimal codes: 2.5 cells of the selected font, reckoned
  // in single precision.
  std::int32_t CodeColumnWidth() const {
    return static_cast<std::int32_t>(static_cast<float>(cellWidth) * 2.5f);
  }
  struct CodeColumn {
    std::int32_t width;
    std::int32_t captionHeight;
  };
  // Selects the caption font, in which codes are set, and measures it.
  CodeColumn MeasureCodeColumn() {
    SelectFont(FontSlot::kCaption);
    return {CodeColumnWidth(), lineHeight};
  }
  SheetFont& SlotFont(FontSlot slot) { return fonts_[static_cast<std::size_t>(slot)]; }
  const SheetFont& SlotFont(FontSlot slot) const { return fonts_[static_cast<std::size_t>(slot)]; }
  // The surface's page, kPageMargin inside each edge.
  void SetPageRect();
  // The subtitle and caption slots.
  void MakeSmallFonts();
  // The reference slots at a size: the face for both, or without one the
  // sheet face with its extension-B companion for codes above U+FFFF.
  void MakeReferenceSlots(std::int32_t tenthsOfPoint, const std::u16string& face);
  // Rows per block from the page height and the row pitch of lineHeight,
  // blocks per page across width (one more when the remainder exceeds
  // lastBlockRoom). kFontTooLarge when not one row or not one block fits, or
  // a block is wider than any device; kBadData for a row spacing that gives
  // no pitch.
  ResultCode PlanBlocks(std::int32_t lineHeight, std::int64_t blockWidth, std::int32_t width,
                        std::int64_t lastBlockRoom, BlockPlan& plan) const;
  // Where a page's blocks begin: at the top margin, or below the rule under
  // the header, which moves once the first titled header is drawn.
  enum class BlocksFrom { kTopMargin, kRule };
  // Blocks from kFrameLeft to the right, a new page when the next one passes
  // the right edge, a separator gap units before every block but a page's
  // first, running from the block's top down a full block. drawBlock gets x,
  // that top and the block's entries [first, first + count).
  using BlockDrawer =
      std::function<void(std::int32_t x, std::int32_t top, std::size_t first, std::size_t count)>;
  ResultCode LayOutBlocks(const BlockPlan& plan, std::int32_t gap, BlocksFrom from,
                          const BlockDrawer& drawBlock);
  // A line height stretched by the row spacing, truncated toward zero.
  // kBadData when the spacing is NaN or infinite or leaves the pitch outside
  // 0..kMaxExtent.
  ResultCode RowPitch(std::int32_t height, std::int32_t& pitch) const;
  void MeasureSelectedFont();
  // Text extents outside 0..kMaxExtent fail with kFontTooLarge and count as 0.
  SurfaceSize MeasureString(const std::u16string& text);
  std::int32_t CheckedExtent(std::int32_t length);
  void PutString(std::int32_t x, std::int32_t y, const std::u16string& text);
  // Text on a transparent background; the surface's mode is restored after.
  void PutTransparent(std::int32_t x, std::int32_t y, const std::u16string& text);

  // While it lives, fonts made for one drawing may be selected; when it goes
  // the surface gets back the font it held before the sheet's first, so that
  // such fonts, made before it, are released unselected.
  class DrawingFonts {
   public:
    explicit DrawingFonts(KX_BaseSample& sheet) : sheet_(sheet) {}
    DrawingFonts(const DrawingFonts&) = delete;
    DrawingFonts& operator=(const DrawingFonts&) = delete;
    ~DrawingFonts() { sheet_.selection_.reset(); }

   private:
    KX_BaseSample& sheet_;
  };

  DrawingSurface* surface = nullptr;
  bool pageFilter = true;
  std::int32_t cursorY = kPageMargin;
  std::int32_t pageNumber = 0;
  SurfaceRect pageRect = {0, 0, 0, 0};
  std::int32_t upem = 1000;
  std::int32_t ruleY = kPageMargin;
  std::int32_t cellWidth = 0;
  std::int32_t lineHeight = 0;
  std::u16string title;
  std::u16string subtitle;
  CodeList codes;
  CodeList secondCodes;
  const SampleParams* params = nullptr;
  std::int32_t columnCapacity = 0;

 private:
  bool CanDrawAt(std::initializer_list<std::int64_t> coordinates);
  // Selects a font for the sheet, which the surface keeps until the next.
  void UseSheetFont(SurfaceFont font);
  // The title, subtitle and page number, in fonts given back after.
  void DrawHeader();

  SheetFont fonts_[kFontSlotCount];
  // The sheet's fonts from its first on: when it ends the surface has the
  // font it held before, 0 ("none") included. Declared after the fonts, so
  // that it ends before they are released.
  std::optional<FontSelection> selection_;
  ResultCode fault_ = 0;
};

#endif  // OUTPUT_PRINT_SHEETS_KX_BASE_SAMPLE_H

// output_print: draws and prints sample sheets of fonts in production.
//
// The host loads output_print.dll (32-bit, cdecl exports) and calls the four
// functions at the end of this header. Strings in SampleParams and the job
// description are narrow strings in the system ANSI code page (GBK on the
// machines the suite serves); everything drawn goes through DrawingSurface in
// UTF-16.
#ifndef OUTPUT_PRINT_H
#define OUTPUT_PRINT_H

#include <cstddef>
#include <cstdint>
#include <string>

// 0 is success; any other value is a row of the suite's result table.
typedef std::int32_t ResultCode;

// Which sample sheet SampleParams::sampleType names
// (output_print_kind_rows.h).
enum SampleKind : std::int32_t {
#define OUTPUT_PRINT_KIND(name, number, commandName, testPrinted) name = number,
#include "output_print_kind_rows.h"
#undef OUTPUT_PRINT_KIND
};

#pragma pack(push, 1)
struct SampleBoxData {
  double centerX = 0.0;
  double centerY = 0.0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

// Shared with the host byte for byte: packed, no padding. The offsets given
// are those of the 32-bit build, where std::string takes 24 bytes.
struct SampleParams {
  std::int32_t sampleType = 0;                          //   0
  std::string fontName = "\xBA\xDA\xCC\xE5";            //   4  "黑体" in GBK
  std::string refFontName = "\xCB\xCE\xCC\xE5";         //  28  "宋体" in GBK
  std::int32_t startPage = 1;                           //  52
  std::int32_t endPage = 999;                           //  56
  std::int32_t fontSize1 = 12;                          //  60  tenths of a point
  std::int32_t fontSize2 = 12;                          //  64
  std::int32_t fontSize3 = 12;                          //  68
  SampleBoxData boxData;                                //  72
  std::int32_t upem = 1000;                             //  96
  double xFactor = 0.5;                                 // 100
  double yFactor = 0.5;                                 // 108
  std::int32_t libraryType = 0;                         // 116
  bool merge = false;                                   // 120
  bool newLine = true;                                  // 121
  double rowSpacingFactor = static_cast<double>(0.1f);  // 122  float 0.1 widened
  std::int32_t copies = 1;                              // 130
  bool landscapeMode = false;                           // 134
  bool realCode = false;                                // 135
};
#pragma pack(pop)

// Offsets follow from the string size; the 32-bit host ABI pins them below.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
namespace output_print_abi {
constexpr std::size_t kString = sizeof(std::string);
static_assert(offsetof(SampleParams, fontName) == 4, "fontName");
static_assert(offsetof(SampleParams, refFontName) == 4 + kString, "refFontName");
static_assert(offsetof(SampleParams, startPage) == 4 + 2 * kString, "startPage");
static_assert(offsetof(SampleParams, boxData) == 24 + 2 * kString, "boxData");
static_assert(offsetof(SampleParams, upem) == 48 + 2 * kString, "upem");
static_assert(offsetof(SampleParams, libraryType) == 68 + 2 * kString, "libraryType");
static_assert(offsetof(SampleParams, rowSpacingFactor) == 74 + 2 * kString, "rowSpacingFactor");
static_assert(offsetof(SampleParams, realCode) == 87 + 2 * kString, "realCode");
static_assert(sizeof(SampleParams) == 88 + 2 * kString, "size");
}  // namespace output_print_abi
#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(std::string) == 24, "the host ABI assumes 24-byte strings");
static_assert(offsetof(SampleParams, sampleType) == 0, "sampleType");
static_assert(offsetof(SampleParams, fontName) == 4, "fontName");
static_assert(offsetof(SampleParams, refFontName) == 28, "refFontName");
static_assert(offsetof(SampleParams, startPage) == 52, "startPage");
static_assert(offsetof(SampleParams, endPage) == 56, "endPage");
static_assert(offsetof(SampleParams, fontSize1) == 60, "fontSize1");
static_assert(offsetof(SampleParams, fontSize2) == 64, "fontSize2");
static_assert(offsetof(SampleParams, fontSize3) == 68, "fontSize3");
static_assert(offsetof(SampleParams, boxData) + offsetof(SampleBoxData, centerX) == 72, "centerX");
static_assert(offsetof(SampleParams, boxData) + offsetof(SampleBoxData, centerY) == 80, "centerY");
static_assert(offsetof(SampleParams, boxData) + offsetof(SampleBoxData, width) == 88, "width");
static_assert(offsetof(SampleParams, boxData) + offsetof(SampleBoxData, height) == 92, "height");
static_assert(offsetof(SampleParams, upem) == 96, "upem");
static_assert(offsetof(SampleParams, xFactor) == 100, "xFactor");
static_assert(offsetof(SampleParams, yFactor) == 108, "yFactor");
static_assert(offsetof(SampleParams, libraryType) == 116, "libraryType");
static_assert(offsetof(SampleParams, merge) == 120, "merge");
static_assert(offsetof(SampleParams, newLine) == 121, "newLine");
static_assert(offsetof(SampleParams, rowSpacingFactor) == 122, "rowSpacingFactor");
static_assert(offsetof(SampleParams, copies) == 130, "copies");
static_assert(offsetof(SampleParams, landscapeMode) == 134, "landscapeMode");
static_assert(offsetof(SampleParams, realCode) == 135, "realCode");
static_assert(sizeof(SampleParams) == 136, "SampleParams size");
#endif
#pragma GCC diagnostic pop

struct SurfaceSize {
  std::int32_t cx;
  std::int32_t cy;
};

struct SurfaceRect {
  std::int32_t left;
  std::int32_t top;
  std::int32_t right;
  std::int32_t bottom;
};

// Opaque font and pen objects of a surface; 0 is "none".
typedef std::uintptr_t SurfaceFont;
typedef std::uintptr_t SurfacePen;

// The device context a sheet draws on: a printer, a preview window, a bitmap.
// Device units, y downwards, text placed by its top-left corner. A host may
// implement it itself; output_print_gdi.h offers one over a Windows HDC.
class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;

  // GetDeviceCaps(HORZRES) and GetDeviceCaps(VERTRES).
  virtual std::int32_t PageWidth() = 0;
  virtual std::int32_t PageHeight() = 0;

  // Negative results mean failure, as GDI's StartPage and EndPage.
  virtual std::int32_t StartPage() = 0;
  virtual std::int32_t EndPage() = 0;

  // A font of tenthsOfPoint / 10 points scaled for this device.
  virtual SurfaceFont CreatePointFont(std::int32_t tenthsOfPoint, const std::u16string& face) = 0;
  // A font of the given logical height (CreateFontW: width 0, no italic,
  // underline or strike-out, character set 0, default precisions and quality).
  virtual SurfaceFont CreateHeightFont(std::int32_t height, std::int32_t weight,
                                       std::uint32_t pitchAndFamily,
                                       const std::u16string& face) = 0;
  // Selects a font and returns the one selected before.
  virtual SurfaceFont UseFont(SurfaceFont font) = 0;
  virtual void ReleaseFont(SurfaceFont font) = 0;

  // A dotted pen (PS_DOT), width 1, black.
  virtual SurfacePen CreateDottedPen() = 0;
  // Selects a pen and returns the one selected before.
  virtual SurfacePen UsePen(SurfacePen pen) = 0;
  virtual void ReleasePen(SurfacePen pen) = 0;

  // Width and height of text in the selected font (GetTextExtentPoint32W).
  virtual SurfaceSize MeasureText(const char16_t* text, std::int32_t length) = 0;
  // Sets the background mode (1: transparent) and returns the previous one.
  virtual std::int32_t SetBackgroundMode(std::int32_t mode) = 0;
  virtual void PutText(std::int32_t x, std::int32_t y, const char16_t* text,
                       std::int32_t length) = 0;
  // ExtTextOutW with ETO_CLIPPED: glyphs outside clip are cut off.
  virtual void PutTextClipped(std::int32_t x, std::int32_t y, const SurfaceRect& clip,
                              const char16_t* text, std::int32_t length) = 0;
  virtual void MoveTo(std::int32_t x, std::int32_t y) = 0;
  virtual void LineTo(std::int32_t x, std::int32_t y) = 0;
};

#if defined(_WIN32)
#define OUTPUT_PRINT_CALL __cdecl
#else
#define OUTPUT_PRINT_CALL
#endif

extern "C" {
// Draws every page of the sheet of kind params->sampleType on surface and
// stores the sheet's column capacity (0 for all kinds but multi-contrast).
void OUTPUT_PRINT_CALL KXOP_Preview(DrawingSurface* surface, const SampleParams* params,
                                    std::int32_t* columnCapacity);
// Prints one sheet of kind params->sampleType on the default printer as "Testing".
void OUTPUT_PRINT_CALL KXOP_TestPrinter(const SampleParams* params);
// Runs a library-check print job from the XML text of a job description.
ResultCode OUTPUT_PRINT_CALL KXOP_Printer(const char* jobXml);
// The state of the suite's sample printer: kSuccess, or one of the codes
// kPrinterBusy to kPrinterStateUnreadable (output_print_results.h).
ResultCode OUTPUT_PRINT_CALL KXOP_PrinterState();
}

#endif  // OUTPUT_PRINT_H

// The six sheets as KXOP_Preview and the print jobs run them, over any
// SampleParams (NaN, infinities and huge values included), code lists,
// reference lists, titles, page failures and surface metrics (pages and
// fonts up to the 32-bit range). Besides raising no sanitizer report a sheet
// must:
// - pass UseFont only live fonts or the surface's original one, and leave the
//   original selected and every font and pen released when it is destroyed;
// - draw no point outside the device range, whatever Draw returns;
// - return 0 or one of its own result codes.
// The first byte of a value chooses: 0 keeps the default, 1..31 any bits (or
// for a double an edge value: NaN, infinities, 1e300, -3), above that a usual
// value. The code list and the pages drawn are capped so that one input runs
// fast.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "output_print_results.h"
#include "recording_surface.h"
#include "sheets/kind_table.h"
#include "sheets/kx_contrast_sample.h"
#include "sheets/kx_multi_contrast_sample.h"
#include "sheets/layout_limits.h"

namespace {

constexpr std::size_t kMaxCodes = 2000;
constexpr std::size_t kMaxListFonts = 40;
constexpr int kMaxPages = 40;
constexpr SurfaceFont kHostFont = 100000;

void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property failed: %s\n", property);
  std::abort();
}

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t Byte() {
    if (size_ == 0) return 0;
    --size_;
    return *data_++;
  }
  std::uint32_t Word() {
    std::uint32_t word = 0;
    for (int i = 0; i < 4; ++i) word = word << 8 | Byte();
    return word;
  }
  bool Flag() { return Byte() & 1; }

  std::int32_t Int(std::int32_t keep, std::int32_t low, std::int32_t high) {
    const std::uint8_t how = Byte();
    if (how == 0) return keep;
    if (how < 32) return static_cast<std::int32_t>(Word());
    const std::uint32_t span = static_cast<std::uint32_t>(high) - static_cast<std::uint32_t>(low);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(low) + Word() % (span + 1));
  }

  double Real(double keep, double low, double high) {
    static const double kEdges[] = {std::numeric_limits<double>::quiet_NaN(),
                                    std::numeric_limits<double>::infinity(),
                                    -std::numeric_limits<double>::infinity(),
                                    1e12,
                                    -1e12,
                                    1e300,
                                    -3.0,
                                    -1.0,
                                    0.0,
                                    1e-300};
    const std::uint8_t how = Byte();
    if (how == 0) return keep;
    if (how < 16) {
      const std::uint64_t bits = static_cast<std::uint64_t>(Word()) << 32 | Word();
      double value;
      std::memcpy(&value, &bits, sizeof value);
      return value;
    }
    if (how < 32) return kEdges[how % (sizeof kEdges / sizeof kEdges[0])];
    return low + (high - low) * (Word() / 4294967295.0);
  }

  std::string Narrow(const std::string& keep) {
    const std::uint8_t how = Byte();
    if (how == 0) return keep;
    std::string text;
    for (int n = how % 7; n > 0; --n) text.push_back(static_cast<char>(Byte()));
    return text;
  }

  std::uint32_t Code() {
    const std::uint8_t how = Byte();
    if (how < 32) return Word();  // beyond U+10FFFF too
    if (how < 64) return 0x20000 + Word() % 0x2A6E0;
    return 0x4E00 + Word() % 0x5200;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

// How the surface measures text: as high as the font's size (the recording
// default), scaled, or one fixed answer for every font, in 64 bits and then
// saturated to what a surface can report.
struct Measure {
  std::uint8_t mode;
  std::int64_t scale;
  std::int64_t offset;
  SurfaceSize fixed;

  SurfaceSize operator()(const RecordingSurface::Font& font, const std::u16string& text) const {
    const auto length = static_cast<std::int64_t>(text.size());
    switch (mode % 3) {
      case 0:
        return {Saturated(font.size * length), font.size};
      case 1: {
        const std::int64_t height = font.size * scale / 16 + offset;
        return {Saturated(height * length), Saturated(height)};
      }
      default:
        return fixed;
    }
  }

  static std::int32_t Saturated(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
  }
};

// Records fonts and pens as the recording surface does, but only checks the
// points drawn, and fails every page after kMaxPages.
class CheckingSurface : public RecordingSurface {
 public:
  CheckingSurface(std::int32_t width, std::int32_t height) : RecordingSurface(width, height) {}

  std::int32_t StartPage() override {
    const std::int32_t result = RecordingSurface::StartPage();
    return ++pages_ > kMaxPages ? -1 : result;
  }
  void PutText(std::int32_t x, std::int32_t y, const char16_t*, std::int32_t) override {
    Point(x, y);
  }
  void PutTextClipped(std::int32_t x, std::int32_t y, const SurfaceRect& clip, const char16_t*,
                      std::int32_t) override {
    Point(x, y);
    Point(clip.left, clip.top);
    Point(clip.right, clip.bottom);
  }
  void MoveTo(std::int32_t x, std::int32_t y) override { Point(x, y); }
  void LineTo(std::int32_t x, std::int32_t y) override { Point(x, y); }

 private:
  static void Point(std::int32_t x, std::int32_t y) {
    Require(IsCoordinate(x) && IsCoordinate(y), "every point drawn is in the device range");
  }

  int pages_ = 0;
};

SampleParams ParamsFrom(Bytes& in) {
  SampleParams p;
  p.sampleType = in.Int(p.sampleType, 0, 6);
  p.fontName = in.Narrow(p.fontName);
  p.refFontName = in.Narrow(p.refFontName);
  p.startPage = in.Int(p.startPage, -2, 8);
  p.endPage = in.Int(p.endPage, -2, 8);
  p.fontSize1 = in.Int(p.fontSize1, -100, 3000);
  p.fontSize2 = in.Int(p.fontSize2, -100, 3000);
  p.fontSize3 = in.Int(p.fontSize3, -100, 3000);
  p.boxData.centerX = in.Real(p.boxData.centerX, -3000.0, 3000.0);
  p.boxData.centerY = in.Real(p.boxData.centerY, -3000.0, 3000.0);
  p.boxData.width = in.Int(p.boxData.width, -3000, 3000);
  p.boxData.height = in.Int(p.boxData.height, -3000, 3000);
  p.upem = in.Int(p.upem, 0, 4096);
  p.xFactor = in.Real(p.xFactor, -2.0, 2.0);
  p.yFactor = in.Real(p.yFactor, -2.0, 2.0);
  p.libraryType = in.Int(p.libraryType, -1, 3);
  p.merge = in.Flag();
  p.newLine = in.Flag();
  p.rowSpacingFactor = in.Real(p.rowSpacingFactor, -2.0, 4.0);
  p.copies = in.Int(p.copies, 0, 3);
  p.landscapeMode = in.Flag();
  p.realCode = in.Flag();
  return p;
}

CodeList CodesFrom(Bytes& in) {
  CodeList codes;
  for (std::size_t n = in.Word() % (kMaxCodes + 1); n > 0; --n) codes.push_back(in.Code());
  return codes;
}

FaceList FacesFrom(Bytes& in) {
  static const char16_t* const kFaces[] = {u"甲", u"乙", u"黑体", u"宋体", u""};
  FaceList faces;
  for (std::size_t n = in.Byte() % (kMaxListFonts + 1); n > 0; --n)
    faces.push_back(kFaces[in.Byte() % (sizeof kFaces / sizeof kFaces[0])]);
  return faces;
}

void SetUpSheet(KX_BaseSample& sheet, Bytes& in) {
  if (in.Flag()) {
    const FaceList faces = FacesFrom(in);
    if (auto* contrast = dynamic_cast<KX_ContrastSample*>(&sheet)) contrast->SetRefFontNames(faces);
    if (auto* multi = dynamic_cast<KX_MultiContrastSample*>(&sheet)) multi->SetRefFontNames(faces);
  }
  if (in.Flag()) sheet.SetTitle(in.Flag() ? u"标题" : u"");
  if (in.Flag()) sheet.SetSubtitle(in.Flag() ? u"a.vec 2018-06-06 16:52:23" : u"");
  if (in.Flag()) sheet.SetCodes(CodesFrom(in));
  if (in.Flag()) sheet.SetSecondCodes(CodesFrom(in));
}

bool IsSheetResult(ResultCode r) {
  for (const ResultCode own : {0, kEndPageFailed, kStartPageFailed, kFileNotFound, kBadData,
                               kFontTooLarge, kUnknownLibraryType})
    if (r == own) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes in(data, size);
  const SampleParams params = ParamsFrom(in);
  const KindRow* row = FindKind(params.sampleType);
  if (row == nullptr) return 0;

  const std::int32_t width = in.Int(4800, 0, 20000);
  CheckingSurface surface(width, in.Int(6800, 0, 20000));
  if (in.Flag()) surface.StartWithFont(in.Flag() ? 0 : kHostFont);
  surface.FailStartPage(in.Byte() % 8);
  surface.FailEndPage(in.Byte() % 8);
  // Braces take their values in order.
  surface.SetMetrics(Measure{in.Byte(),
                             in.Int(16, -64, 64),
                             in.Int(0, -100, 100),
                             {in.Int(12, 0, 5000), in.Int(12, 0, 5000)}});
  {
    std::unique_ptr<KX_BaseSample> sheet = row->create();
    SetUpSheet(*sheet, in);
    sheet->SetSurface(&surface);
    sheet->SetPageFilter(in.Flag());
    sheet->Prepare(&params);
    Require(IsSheetResult(sheet->Draw()), "Draw returns one of its own codes");
  }
  Require(surface.StaleFontUses().empty(), "no released or unknown font is selected");
  Require(surface.selected() == surface.original(), "the original font is selected last");
  Require(surface.LiveFonts() == 0, "every font is released");
  Require(surface.LivePens() == 0, "every pen is released");
  return 0;
}

// Writes what every sheet kind does on a recording surface over a table of
// inputs, so that a change meant to keep the sheets' drawing can be checked
// by diffing the logs of before and after:
//   op_sheet_call_logs DIR
// DIR/drawing.log holds, per case, the result and the surface's own records
// (faces shown); DIR/trace.log every surface call, font and pen selections,
// measurements and releases included.
#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "entry/preview.h"
#include "grid_sheet.h"
#include "recording_surface.h"
#include "sheet_makers.h"
#include "sheet_run.h"
#include "sheets/kx_bold_and_thin_sample.h"
#include "sheets/kx_contrast_sample.h"
#include "sheets/kx_library_sample.h"
#include "sheets/kx_list_sample.h"
#include "sheets/kx_multi_contrast_sample.h"
#include "sheets/kx_text_sample.h"

namespace {

// A recording surface that also writes down the calls it does not record.
class TracingSurface : public RecordingSurface {
 public:
  using RecordingSurface::RecordingSurface;

  const std::vector<std::string>& trace() const { return trace_; }

  // The base call is evaluated first, as an argument, so a page start that fails is traced too,
  // with the result it gave.
  std::int32_t StartPage() override { return Traced("StartPage", RecordingSurface::StartPage()); }
  std::int32_t EndPage() override { return Traced("EndPage", RecordingSurface::EndPage()); }
  // The returned handle is traced so that later UseFont and ReleaseFont lines can be matched to
  // the font's size and face.
  SurfaceFont CreatePointFont(std::int32_t tenths, const std::u16string& face) override {
    const SurfaceFont font = RecordingSurface::CreatePointFont(tenths, face);
    Trace("CreatePointFont " + std::to_string(tenths) + " " + Utf8(face) + " -> " + Name(font));
    return font;
  }
  SurfaceFont CreateHeightFont(std::int32_t height, std::int32_t weight, std::uint32_t family,
                               const std::u16string& face) override {
    const SurfaceFont font = RecordingSurface::CreateHeightFont(height, weight, family, face);
    Trace("CreateHeightFont " + std::to_string(height) + " " + std::to_string(weight) + " " +
          std::to_string(family) + " " + Utf8(face) + " -> " + Name(font));
    return font;
  }
  // Tracing the previous handle as well shows whether a sheet puts back the font it found.
  SurfaceFont UseFont(SurfaceFont font) override {
    const SurfaceFont previous = RecordingSurface::UseFont(font);
    Trace("UseFont " + Name(font) + " -> " + Name(previous));
    return previous;
  }
  void ReleaseFont(SurfaceFont font) override {
    Trace("ReleaseFont " + Name(font));
    RecordingSurface::ReleaseFont(font);
  }
  SurfacePen CreateDottedPen() override {
    const SurfacePen pen = RecordingSurface::CreateDottedPen();
    Trace("CreateDottedPen -> " + Name(pen));
    return pen;
  }
  SurfacePen UsePen(SurfacePen pen) override {
    const SurfacePen previous = RecordingSurface::UsePen(pen);
    Trace("UsePen " + Name(pen) + " -> " + Name(previous));
    return previous;
  }
  void ReleasePen(SurfacePen pen) override {
    Trace("ReleasePen " + Name(pen));
    RecordingSurface::ReleasePen(pen);
  }
  // The string is built from pointer and length, so the text need not end in a null character.
  SurfaceSize MeasureText(const char16_t* text, std::int32_t length) override {
    const SurfaceSize size = RecordingSurface::MeasureText(text, length);
    Trace("MeasureText \"" + Utf8(std::u16string(text, static_cast<std::size_t>(length))) +
          "\" -> " + std::to_string(size.cx) + "x" + std::to_string(size.cy));
    return size;
  }
  std::int32_t SetBackgroundMode(std::int32_t mode) override {
    const std::int32_t previous = RecordingSurface::SetBackgroundMode(mode);
    Trace("SetBackgroundMode " + std::to_string(mode) + " -> " + std::to_string(previous));
    return previous;
  }
  // Copies the record that the base class has just added, so the same line stands in both logs.
  // The base call must come first, or calls().back() would be the record of an earlier call. The
  // three overrides below rely on this too.
  void PutText(std::int32_t x, std::int32_t y, const char16_t* text, std::int32_t length) override {
    RecordingSurface::PutText(x, y, text, length);
    Trace(calls().back());
  }
  void PutTextClipped(std::int32_t x, std::int32_t y, const SurfaceRect& clip, const char16_t* text,
                      std::int32_t length) override {
    RecordingSurface::PutTextClipped(x, y, clip, text, length);
    Trace(calls().back());
  }
  void MoveTo(std::int32_t x, std::int32_t y) override {
    RecordingSurface::MoveTo(x, y);
    Trace(calls().back());
  }
  void LineTo(std::int32_t x, std::int32_t y) override {
    RecordingSurface::LineTo(x, y);
    Trace(calls().back());
  }

 private:
  // Fonts and pens are both plain numbers here, so one function can name either.
  static std::string Name(std::uintptr_t handle) { return std::to_string(handle); }
  void Trace(const std::string& line) { trace_.push_back(line); }
  std::int32_t Traced(const std::string& call, std::int32_t result) {
    Trace(call + " -> " + std::to_string(result));
    return result;
  }

  // One line per traced call, in call order. A surface serves a single case, so the list starts
  // empty for it.
  std::vector<std::string> trace_;
};

// A kind of sheet to run, held as a factory and not as an object: a run makes its own sheet, so no
// state passes from one case to the next.
struct KindCase {
  std::string name;
  CreateSheet create;
  bool ownCodes;  // the library sheet replaces any list given
};

// Captures by value, so the factory owns its title and can be called again long after Grid() has
// returned. The local is declared as a base pointer because the lambda's return type is deduced
// from it.
CreateSheet Grid(bool useIndexCodes, std::u16string title) {
  return [=] {
    std::unique_ptr<KX_BaseSample> sheet = std::make_unique<GridSheet>(useIndexCodes);
    sheet->SetTitle(title);
    return sheet;
  };
}

// Names and order end up in the logs, so renaming or moving an entry shows in a diff even where
// the drawing is unchanged. The contrast sheets appear with different numbers of list fonts: their
// own, two and six for one, their own, none and one for the other.
const std::vector<KindCase>& Kinds() {
  static const std::vector<KindCase> kinds = {
      {"grid", Grid(false, u""), false},
      {"grid, index codes, titled", Grid(true, u"标题 Title"), false},
      {"bold-and-thin", Make<KX_BoldAndThinSample>, false},
      {"list", Make<KX_ListSample>, false},
      {"list, titled", WithTitle<KX_ListSample>(u"列表"), false},
      {"contrast", Make<KX_ContrastSample>, false},
      {"contrast, two list fonts", WithFaces<KX_ContrastSample>({u"甲", u"乙"}), false},
      {"contrast, six list fonts",
       WithFaces<KX_ContrastSample>({u"甲", u"乙", u"丙", u"丁", u"戊", u"己"}), false},
      {"text", Make<KX_TextSample>, false},
      {"text, line starts", TextWithLineStarts(), false},
      {"library", Make<KX_LibrarySample>, true},
      {"multi-contrast", Make<KX_MultiContrastSample>, false},
      {"multi-contrast, no list", WithFaces<KX_MultiContrastSample>({}), false},
      {"multi-contrast, one list font", WithFaces<KX_MultiContrastSample>({u"甲"}), false},
      {"multi-contrast, untitled", WithTitle<KX_MultiContrastSample>(u""), false},
  };
  return kinds;
}

// An empty list is a case of its own: it is passed to SetCodes(), while nullopt skips that call.
struct CodeCase {
  std::string name;
  std::optional<CodeList> codes;  // none: the sheet's own list stays
};

// Mixes ordinary ideographs with codes at the edges: 0xFFFF is the last to fit one UTF-16 unit and
// 0x10000 the first to need a surrogate pair, as 0x20000 and 0x2A6D6 do too.
CodeList Mixed() {
  CodeList list = Consecutive(0x4E00, 40);
  for (std::uint32_t code : {0x20000u, 0x2A6D6u, 0x41u, 0x3000u, 0xFFFFu, 0x10000u})
    list.push_back(code);
  list.push_back(0x4E00);  // a duplicate
  return list;
}

// The default case must stay first, since main() runs kinds with ownCodes on the front entry
// alone.
const std::vector<CodeCase>& CodeCases() {
  static const std::vector<CodeCase> cases = {
      {"default codes", std::nullopt}, {"no codes", CodeList{}},
      {"one code", CodeList{0x4E00}},  {"600 codes", Consecutive(0x4E00, 600)},
      {"mixed planes", Mixed()},
  };
  return cases;
}

// A change applied to freshly made SampleParams, so fields that a case does not set keep their
// defaults. The filter flag goes to PrepareAndDraw(); preview runs do not use it.
struct ParamCase {
  std::string name;
  std::function<void(SampleParams&)> set;
  bool filter = false;
};

// Comparisons with NaN are false, so a limit written with < or > does not catch it as it would a
// large number.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The first two entries have fixed places: main() takes the front as its defaults and index 1 as
// its large sizes. Add new cases after them.
const std::vector<ParamCase>& ParamCases() {
  static const std::vector<ParamCase> cases = {
      {"defaults", [](SampleParams&) {}},
      {"sizes 300 200 400",
       [](SampleParams& p) {
         // Three different values, so a size read from the wrong field changes the log.
         p.fontSize1 = 300;
         p.fontSize2 = 200;
         p.fontSize3 = 400;
       }},
      {"sizes 5", [](SampleParams& p) { p.fontSize1 = p.fontSize2 = p.fontSize3 = 5; }},
      {"sizes 2000", [](SampleParams& p) { p.fontSize1 = p.fontSize2 = p.fontSize3 = 2000; }},
      {"negative sizes", [](SampleParams& p) { p.fontSize1 = p.fontSize2 = p.fontSize3 = -40; }},
      {"filter, pages 2 to 3",
       [](SampleParams& p) {
         p.fontSize1 = p.fontSize2 = p.fontSize3 = 300;
         p.startPage = 2;
         p.endPage = 3;
       },
       true},
      {"filter, page 1 only",
       [](SampleParams& p) {
         // The start page keeps its default; just the end is set.
         p.fontSize1 = p.fontSize2 = p.fontSize3 = 300;
         p.endPage = 1;
       },
       true},
      {"filter, start after end",
       [](SampleParams& p) {
         p.startPage = 4;
         p.endPage = 2;
       },
       true},
      {"real codes, box",
       [](SampleParams& p) {
         p.realCode = true;
         p.fontSize3 = 300;
         p.boxData = {500.0, 500.0, 800, 800};
       }},
      {"stretched frame, box, factors",
       [](SampleParams& p) {
         p.fontSize3 = 300;
         p.boxData = {800.0, 400.0, 600, 700};
         p.xFactor = 0.25;
         p.yFactor = 0.75;
       }},
      {"upem -1, box",
       [](SampleParams& p) {
         p.upem = -1;
         p.boxData = {500.0, 500.0, 800, 800};
       }},
      {"factors beyond the device", [](SampleParams& p) { p.xFactor = p.yFactor = 1e12; }},
      {"row spacing NaN", [](SampleParams& p) { p.rowSpacingFactor = kNaN; }},
      {"row spacing 1e9", [](SampleParams& p) { p.rowSpacingFactor = 1e9; }},
      {"row spacing 3", [](SampleParams& p) { p.rowSpacingFactor = 3.0; }},
      {"row spacing -0.5", [](SampleParams& p) { p.rowSpacingFactor = -0.5; }},
      {"no reference font", [](SampleParams& p) { p.refFontName = ""; }},
      {"no font name", [](SampleParams& p) { p.fontName = ""; }},
      {"library type 1", [](SampleParams& p) { p.libraryType = 1; }},
      {"library type 2, size 300",
       [](SampleParams& p) {
         p.libraryType = 2;
         p.fontSize1 = 300;
       }},
      {"library type 3", [](SampleParams& p) { p.libraryType = 3; }},
  };
  return cases;
}

using Metrics = RecordingSurface::Metrics;

// Measures text as a row of square cells, one per UTF-16 unit: two units at size 90 give 180 by
// 90. A surrogate pair counts as two cells.
SurfaceSize Square(const RecordingSurface::Font& font, const std::u16string& text) {
  return {font.size * static_cast<std::int32_t>(text.size()), font.size};
}

// "中" and every text in fonts of one face or size measured as size.
Metrics Tall(const std::u16string& face, std::int32_t fontSize, SurfaceSize size) {
  // Matching either the face or the size is enough, and the fixed size is then returned whatever
  // the text. So Tall(u"黑体", 0, ...) picks its fonts by face and Tall(u"", 90, ...) by size; the
  // rest measure as squares.
  return [=](const RecordingSurface::Font& font, const std::u16string& text) {
    if (font.face == face || font.size == fontSize) return size;
    return Square(font, text);
  };
}

// The page, the text measurements and the failures that a sheet meets. failStart and failEnd hold
// the number of the page whose start or end fails, counted from 1; 0 is used where none should.
struct SurfaceCase {
  std::string name;
  std::int32_t width = 4800;
  std::int32_t height = 6800;
  Metrics metrics;  // null: the surface's own
  int failStart = 0;
  int failEnd = 0;
  // 1000 means that the surface keeps the font it starts with: MakeSurface() calls StartWithFont()
  // just for other values, such as the 0 of the last case.
  SurfaceFont hostFont = 1000;
};

// Besides ordinary pages, these reach the extremes of the arithmetic: a page of 0 by 0, one
// 134217728 (1 << 27) units high, and text measuring up to a thousand million units.
const std::vector<SurfaceCase>& SurfaceCases() {
  static const std::vector<SurfaceCase> cases = {
      {"portrait", 4800, 6800, nullptr},
      {"landscape", 6800, 4800, nullptr},
      {"small page", 700, 900, nullptr},
      {"page smaller than its margins", 300, 300, nullptr},
      {"page of no size", 0, 0, nullptr},
      {"page beyond the device range", 4800, 1 << 27, nullptr},
      {"header metrics", 4800, 6800,
       [](const RecordingSurface::Font& font, const std::u16string& text) {
         // Heights differ from the nominal size for two fonts, and long texts have a fixed width:
         // at size 180, two units measure 300 by 150, and eleven measure 1000 by 150.
         std::int32_t height = font.size;
         if (font.size == 180) height = 150;
         if (font.size == 90) height = 80;
         if (text.size() > 10) return SurfaceSize{1000, height};
         return SurfaceSize{height * static_cast<std::int32_t>(text.size()), height};
       }},
      {"nothing measures", 4800, 6800,
       [](const RecordingSurface::Font&, const std::u16string&) {
         return SurfaceSize{0, 0};
       }},
      {"negative heights", 4800, 6800,
       [](const RecordingSurface::Font&, const std::u16string&) {
         return SurfaceSize{12, -5};
       }},
      {"font under test 6e7", 4800, 6800, Tall(u"黑体", 0, {60000000, 60000000})},
      {"captions 1e9", 4800, 6800, Tall(u"", 90, {1000000000, 1000000000})},
      {"caption cell 1e9", 4800, 6800,
       [](const RecordingSurface::Font& font, const std::u16string& text) {
         // Here just the single character "中" is huge at size 90; other captions of that size stay
         // square, unlike in the case before.
         if (font.size == 90 && text == u"中") return SurfaceSize{1000000000, 1000000000};
         return Square(font, text);
       }},
      {"sheet face 1e9", 4800, 6800, Tall(u"墨岚砚秀_输出样张_V1.0", 0, {1000000000, 100})},
      {"reference face 2e5", 4800, 6800, Tall(u"宋体", 0, {200000, 200000})},
      {"first page fails", 4800, 6800, nullptr, 1, 0},
      {"second page fails", 4800, 6800, nullptr, 2, 0},
      {"first page does not end", 4800, 6800, nullptr, 0, 1},
      {"host font none", 4800, 6800, nullptr, 0, 0, 0},
  };
  return cases;
}

// Sums up a run on one line: the result code, the selected font, and what is still alive or was
// used after its release. A leaked font or pen shows up as a changed count. Without a sheet the
// capacity is left out.
std::string Result(ResultCode result, const KX_BaseSample* sheet, const TracingSurface& surface) {
  std::ostringstream out;
  out << "result=" << result;
  if (sheet != nullptr) out << " capacity=" << sheet->ColumnCapacity();
  out << " selected=" << surface.selected() << " live fonts=" << surface.LiveFonts()
      << " live pens=" << surface.LivePens() << " stale font uses=";
  for (SurfaceFont font : surface.StaleFontUses()) out << font << ";";
  return out.str();
}

// Holds both log files open for the whole run. Opening them empties logs of an earlier run but
// does not create the directory. Binary mode keeps line ends the same on every platform, so logs
// can be compared byte by byte.
class Logs {
 public:
  explicit Logs(const std::string& dir)
      : drawing_(dir + "/drawing.log", std::ios::binary),
        trace_(dir + "/trace.log", std::ios::binary) {}

  // A stream that has failed stays failed, so asking again after the last case also reports a
  // write that went wrong midway.
  bool good() const { return drawing_.good() && trace_.good(); }
  int cases() const { return cases_; }

  // Heading and result go into both files, so a difference found in one can be looked up under the
  // same case in the other.
  void Write(const std::string& name, const std::string& result, const TracingSurface& surface) {
    ++cases_;
    drawing_ << "== " << name << "\n" << result << "\n";
    for (const std::string& call : surface.calls()) drawing_ << call << "\n";
    trace_ << "== " << name << "\n" << result << "\n";
    for (const std::string& call : surface.trace()) trace_ << call << "\n";
  }

 private:
  std::ofstream drawing_;
  std::ofstream trace_;
  int cases_ = 0;
};

// Prepares a new surface before anything draws on it. Failures and metrics belong to this one
// surface and cannot reach the next case.
std::unique_ptr<TracingSurface> MakeSurface(const SurfaceCase& s) {
  auto surface = std::make_unique<TracingSurface>(s.width, s.height);
  surface->ShowFaces();
  if (s.metrics) surface->SetMetrics(s.metrics);
  surface->FailStartPage(s.failStart);
  surface->FailEndPage(s.failEnd);
  if (s.hostFont != 1000) surface->StartWithFont(s.hostFont);
  return surface;
}

// Runs one sheet through preparation and drawing, and logs the surface's state twice: with the
// sheet still alive, and after its destruction.
void RunSheet(Logs& logs, const KindCase& kind, const CodeCase& codes, const ParamCase& param,
              const SurfaceCase& surfaceCase) {
  const std::string name =
      kind.name + " | " + codes.name + " | " + param.name + " | " + surfaceCase.name;
  std::unique_ptr<TracingSurface> surface = MakeSurface(surfaceCase);
  SampleParams params;
  param.set(params);
  // Declared outside the block because the sheet must be gone before the second state is taken.
  // Fonts counted as live in the first part but not after " | after: " were released by the
  // sheet's destructor. The surface is made earlier and so outlives the sheet.
  std::string result;
  {
    std::unique_ptr<KX_BaseSample> sheet = kind.create();
    if (codes.codes) sheet->SetCodes(*codes.codes);
    const ResultCode r = PrepareAndDraw(*sheet, *surface, params, param.filter);
    result = Result(r, sheet.get(), *surface);
  }
  logs.Write(name, result + " | after: " + Result(0, nullptr, *surface), *surface);
}

// Runs a sheet through the preview entry, which takes the kind as a number and gives back just a
// capacity. The "result=0" in its log line is a constant passed here, not an outcome of the call.
void RunPreview(Logs& logs, std::int32_t kind, const ParamCase& param,
                const SurfaceCase& surfaceCase) {
  const std::string name =
      "preview " + std::to_string(kind) + " | " + param.name + " | " + surfaceCase.name;
  std::unique_ptr<TracingSurface> surface = MakeSurface(surfaceCase);
  SampleParams params;
  param.set(params);
  // Set after the case's own changes, so the kind under test always wins.
  params.sampleType = kind;
  // A start value that stands out: "capacity=-7" in the log means that the call left the variable
  // alone.
  std::int32_t capacity = -7;
  PreviewSheet(surface.get(), &params, &capacity);
  logs.Write(name, "capacity=" + std::to_string(capacity) + " " + Result(0, nullptr, *surface),
             *surface);
}

}  // namespace

// Exits with 2 on wrong usage, 1 if the logs cannot be written, and 0 otherwise; differences in
// drawing are left to the later diff.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: op_sheet_call_logs DIR\n";
    return 2;
  }
  Logs logs(argv[1]);
  if (!logs.good()) {
    std::cerr << "cannot write the logs in " << argv[1] << "\n";
    return 1;
  }
  // References into the static tables stay valid for the whole run, as the tables never change
  // once built.
  const SurfaceCase& portrait = SurfaceCases().front();
  const ParamCase& defaults = ParamCases().front();
  const ParamCase& large = ParamCases()[1];
  for (const KindCase& kind : Kinds()) {
    // The address comparison lets a kind with its own codes through for the first code case alone.
    for (const CodeCase& codes : CodeCases()) {
      // The library sheet draws its own repertoire whatever the list.
      if (kind.ownCodes && &codes != &CodeCases().front()) continue;
      // Parameters vary on the portrait page, and surfaces vary under two parameter sets, instead
      // of crossing everything. That makes 21 + 2 * 18 = 57 runs per sheet and code list. Portrait
      // with the defaults or the large sizes occurs in both loops, so those cases are logged twice
      // under one name.
      for (const ParamCase& param : ParamCases()) RunSheet(logs, kind, codes, param, portrait);
      for (const SurfaceCase& surface : SurfaceCases()) {
        RunSheet(logs, kind, codes, defaults, surface);
        RunSheet(logs, kind, codes, large, surface);
      }
    }
  }
  // Eight kind numbers, starting below zero, with 21 parameter and 18 surface cases each: 312
  // previews.
  for (std::int32_t kind = -1; kind <= 6; ++kind) {
    for (const ParamCase& param : ParamCases()) RunPreview(logs, kind, param, portrait);
    for (const SurfaceCase& surface : SurfaceCases()) RunPreview(logs, kind, defaults, surface);
  }
  std::cout << logs.cases() << " cases\n";
  return logs.good() ? 0 : 1;
}

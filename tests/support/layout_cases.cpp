#include "layout_cases.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "logging_surface.h"
#include "platform/printer_document.h"
#include "sheet_makers.h"
#include "sheet_run.h"
#include "sheets/kx_bold_and_thin_sample.h"
#include "sheets/kx_contrast_sample.h"
#include "sheets/kx_library_sample.h"
#include "sheets/kx_list_sample.h"
#include "sheets/kx_multi_contrast_sample.h"
#include "sheets/kx_text_sample.h"

namespace {

struct KindCase {
  std::string name;
  CreateSheet create;
  bool ownCodes = false;    // the library sheet replaces any list given
  std::size_t params = 99;  // with the first so many parameter sets
};

// Faces the replacement table gives installed fonts, on both paths.
const std::vector<KindCase>& Kinds() {
  static const std::vector<KindCase> kinds = {
      {"bold-and-thin", Make<KX_BoldAndThinSample>},
      {"list", Make<KX_ListSample>},
      {"contrast, two list fonts", WithFaces<KX_ContrastSample>({u"宋体", u"隶书"})},
      {"text", Make<KX_TextSample>},
      // The whole GB 2312 repertoire: 6,763 hanzi a document.
      {"library", Make<KX_LibrarySample>, true, 3},
      {"multi-contrast", WithFaces<KX_MultiContrastSample>({u"宋体", u"隶书", u"黑体"})},
      {"contrast", Make<KX_ContrastSample>},
      {"text, line starts", TextWithLineStarts()},
  };
  return kinds;
}

struct CodeCase {
  std::string name;
  std::optional<CodeList> codes;  // none: the sheet's own list stays
  std::size_t params = 99;        // with the first so many parameter sets
};

// Codes of three planes, Latin, CJK punctuation, one no font maps and a
// duplicate among hanzi.
CodeList Mixed() {
  CodeList list = Consecutive(0x4E00, 30);
  for (std::uint32_t code : {0x20000u, 0x20001u, 0x2A6D6u, 0x41u, 0x67u, 0x3000u, 0xFFFFu})
    list.push_back(code);
  list.push_back(0x4E00);
  return list;
}

const std::vector<CodeCase>& CodeCases() {
  static const std::vector<CodeCase> cases = {
      {"own codes", std::nullopt},
      {"mixed planes", Mixed()},
      {"600 codes", Consecutive(0x4E00, 600), 2},
  };
  return cases;
}

struct ParamCase {
  std::string name;
  std::function<void(SampleParams&)> set;
  bool filter = false;
};

// The built font's family as SampleParams names a face (ASCII is GBK).
std::string BuiltFace() {
  std::string name;
  for (const char16_t* c = kBuiltFace; *c != u'\0'; ++c) name += static_cast<char>(*c);
  return name;
}

void Sizes(SampleParams& p, std::int32_t first, std::int32_t second, std::int32_t third) {
  p.fontSize1 = first;
  p.fontSize2 = second;
  p.fontSize3 = third;
}

// In the order of what they show, so that the longest sheets are drawn
// with the first few alone.
const std::vector<ParamCase>& ParamCases() {
  static const std::vector<ParamCase> cases = {
      {"sizes 300 200 400", [](SampleParams& p) { Sizes(p, 300, 200, 400); }},
      {"the job's built font, sizes 160 200 240",
       [](SampleParams& p) {
         Sizes(p, 160, 200, 240);
         p.fontName = BuiltFace();
       }},
      {"pages 2 to 3, library type 2",
       [](SampleParams& p) {
         Sizes(p, 300, 300, 300);
         p.startPage = 2;
         p.endPage = 3;
         p.libraryType = 2;
       },
       true},
      {"landscape, sizes 240 90 480",
       [](SampleParams& p) {
         Sizes(p, 240, 90, 480);
         p.landscapeMode = true;
       }},
      {"real codes, box, row spacing 0.5",
       [](SampleParams& p) {
         Sizes(p, 200, 120, 300);
         p.realCode = true;
         p.boxData = {500.0, 500.0, 800, 800};
         p.rowSpacingFactor = 0.5;
       }},
      {"sizes 120 160 240", [](SampleParams& p) { Sizes(p, 120, 160, 240); }},
      {"sizes 12, the defaults", [](SampleParams&) {}},
  };
  return cases;
}

// The pages each kind prints for the comparison of pixels: page 1, upright
// and across.
ParamCase Printed(bool landscape) {
  return {landscape ? "page 1 across, the job's built font, sizes 120 160 240"
                    : "page 1, the job's built font, sizes 120 160 240",
          [landscape](SampleParams& p) {
            Sizes(p, 120, 160, 240);
            p.fontName = BuiltFace();
            p.endPage = 1;
            p.landscapeMode = landscape;
          },
          true};
}

class Cases {
 public:
  explicit Cases(std::ostream& log) : log_(log) {}

  bool Run(const KindCase& kind, const CodeCase& codes, const ParamCase& param, bool print) {
    SampleParams params;
    param.set(params);
    std::unique_ptr<PrinterDocument> document;
    if (Printer().openDocument(u"layout", 1, 0xFFFF, params.landscapeMode, document) != 0)
      return false;
    LoggingSurface surface(document->Surface());
    ResultCode result = 0;
    {
      std::unique_ptr<KX_BaseSample> sheet = kind.create();
      if (codes.codes) sheet->SetCodes(*codes.codes);
      sheet->SetSurface(&surface);
      sheet->SetPageFilter(param.filter);
      sheet->Prepare(&params);
      result = sheet->Draw();
    }
    log_ << "== " << kind.name << " | " << codes.name << " | " << param.name
         << (print ? " | printed" : "") << "\nresult " << result << "\n";
    for (const std::string& line : surface.lines()) log_ << line << "\n";
    if (!print) {
      document->Abort();
      return true;
    }
    return document->Close() == 0;
  }

 private:
  std::ostream& log_;
};

}  // namespace

bool LogLayoutCases(std::ostream& log) {
  Cases cases(log);
  for (const KindCase& kind : Kinds()) {
    for (const bool landscape : {false, true})
      if (!cases.Run(kind, CodeCases()[1], Printed(landscape), true)) return false;
    for (const CodeCase& codes : CodeCases()) {
      if (kind.ownCodes && &codes != &CodeCases().front()) continue;
      const std::size_t params = std::min({kind.params, codes.params, ParamCases().size()});
      for (std::size_t i = 0; i < params; ++i)
        if (!cases.Run(kind, codes, ParamCases()[i], false)) return false;
    }
  }
  return true;
}

// Every kind hands the surface back the font it held before the sheet's
// first one, "none" (0) included, and never selects a font it has released:
// a host surface may free a font in ReleaseFont.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "sheet_run.h"
#include "sheets/kx_bold_and_thin_sample.h"
#include "sheets/kx_contrast_sample.h"
#include "sheets/kx_library_sample.h"
#include "sheets/kx_list_sample.h"
#include "sheets/kx_multi_contrast_sample.h"
#include "sheets/kx_text_sample.h"

namespace {

struct KindCase {
  const char* name;
  // Makes a new sheet for each run, so that no font is carried over from the run before.
  std::function<std::unique_ptr<KX_BaseSample>()> create;
  const char* refFontName;
};

template <class Sheet>
std::unique_ptr<KX_BaseSample> Make() {
  return std::make_unique<Sheet>();
}

// Adds the list fonts, which Make cannot do as it only default-constructs a sheet.
std::unique_ptr<KX_BaseSample> ContrastWithTwoListFonts() {
  auto sheet = std::make_unique<KX_ContrastSample>();
  sheet->SetRefFontNames({u"甲", u"乙"});
  return sheet;
}

// Number of the page whose StartPage or EndPage fails, counted from 1; 0 lets them succeed.
struct PageCase {
  const char* name;
  int failStart;
  int failEnd;
};

TEST(HostFont, EveryKindSelectsTheHostsFontBackAndNoReleasedOne) {
  const KindCase kinds[] = {
      {"bold-and-thin, reference fonts A and B", Make<KX_BoldAndThinSample>, "\xCB\xCE\xCC\xE5"},
      {"bold-and-thin, no reference font", Make<KX_BoldAndThinSample>, ""},
      {"list", Make<KX_ListSample>, "\xCB\xCE\xCC\xE5"},
      {"contrast with a list", ContrastWithTwoListFonts, "\xCB\xCE\xCC\xE5"},
      {"text", Make<KX_TextSample>, "\xCB\xCE\xCC\xE5"},
      {"library", Make<KX_LibrarySample>, "\xCB\xCE\xCC\xE5"},
      {"multi-contrast", Make<KX_MultiContrastSample>, "\xCB\xCE\xCC\xE5"},
  };
  const PageCase pages[] = {
      {"every page", 0, 0},
      {"first page fails", 1, 0},
      {"second page fails", 2, 0},
      {"first page does not end", 0, 1},
  };
  // 2 host fonts, 7 kinds and 4 page cases give 56 runs. Font 0 needs its own runs: a sheet that
  // took 0 for "nothing to restore" would leave its own font selected.
  for (const SurfaceFont host : {SurfaceFont{0}, SurfaceFont{4242}}) {
    for (const KindCase& kind : kinds) {
      for (const PageCase& page : pages) {
        const std::string name =
            std::string(kind.name) + ", " + page.name + ", host font " + std::to_string(host);
        RecordingSurface surface;
        surface.StartWithFont(host);
        surface.FailStartPage(page.failStart);
        surface.FailEndPage(page.failEnd);
        SampleParams params;
        params.fontSize1 = params.fontSize2 = params.fontSize3 = 300;  // several pages
        params.refFontName = kind.refFontName;
        {
          // The sheet lives in this inner block so that its destructor has run before the checks;
          // fonts it holds until then would otherwise count as live.
          std::unique_ptr<KX_BaseSample> sheet = kind.create();
          // 600 codes at size 300 need more than one page, without which the failure of page 2
          // would not happen.
          sheet->SetCodes(Consecutive(0x4E00, 600));
          // The result is ignored, since the font rules must hold after a failed page too.
          PrepareAndDraw(*sheet, surface, params);
        }
        EXPECT_EQ(surface.StaleFontUses(), std::vector<SurfaceFont>()) << name;
        EXPECT_EQ(surface.selected(), host) << name;
        EXPECT_EQ(surface.LiveFonts(), 0) << name;  // none stayed selected, all released
        // The sheet got as far as turning a page.
        EXPECT_GE(surface.CallsStartingWith("StartPage").size() +
                      surface.CallsStartingWith("EndPage").size(),
                  2u)
            << name;
      }
    }
  }
}

}  // namespace

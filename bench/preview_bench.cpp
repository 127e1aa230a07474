// Previews of the largest sheets onto a surface that draws nothing, against
// replaying the calls they made onto the same surface: what remains is the
// sheets' own work. The library sheet goes through PreviewSheet, the body of
// KXOP_Preview; list sheets of more codes than a preview is given take the
// same steps with the codes set.
#include <cstdio>
#include <functional>

#include "entry/preview.h"
#include "null_surface.h"
#include "sections.h"
#include "sheets/kind_table.h"
#include "sheets/library_repertoires.h"
#include "surface_calls.h"
#include "turns.h"

namespace {

// Short runs are repeated to last about this long, so that the clock's
// resolution does not show.
constexpr double kShortestSample = 0.02;

struct PreviewCase {
  const char* name;
  std::size_t codes;  // 0: not given by the case
  std::function<void(DrawingSurface&)> draw;
};

void PreviewLibrary(DrawingSurface& surface) {
  SampleParams params;
  params.sampleType = Library;
  params.libraryType = 2;
  std::int32_t capacity = 0;
  PreviewSheet(&surface, &params, &capacity);
}

void PreviewListOf(std::size_t count, DrawingSurface& surface) {
  CodeList codes;
  const CodeList& repertoire = LibraryRepertoire(2);
  for (std::size_t i = 0; i < count; ++i) codes.push_back(repertoire[i % repertoire.size()]);
  SampleParams params;
  params.sampleType = List;
  std::unique_ptr<KX_BaseSample> sheet = FindKind(List)->create();
  sheet->SetCodes(codes);
  sheet->SetSurface(&surface);
  sheet->SetPageFilter(false);
  sheet->Prepare(&params);
  sheet->Draw();
}

// Seconds of one run, repeated to last kShortestSample at least.
double SecondsPerRun(const std::function<void()>& work, int repeats) {
  return SecondsOf([&] {
           for (int i = 0; i < repeats; ++i) work();
         }) /
         repeats;
}

}  // namespace

bool BenchPreview(int rounds) {
  const std::vector<PreviewCase> cases = {
      {"library, type 2", 7075, PreviewLibrary},
      {"list, 1,000 codes", 1000, [](DrawingSurface& s) { PreviewListOf(1000, s); }},
      {"list, 7,000 codes", 7000, [](DrawingSurface& s) { PreviewListOf(7000, s); }},
      {"list, 70,000 codes", 70000, [](DrawingSurface& s) { PreviewListOf(70000, s); }},
  };
  std::printf("\n### Preview onto a surface that draws nothing\n\n");
  std::printf(
      "| sheet | surface calls | preview | replay of its calls | preview ÷ replay | "
      "preview per 1,000 codes |\n|---|---|---|---|---|---|\n");
  for (const PreviewCase& c : cases) {
    NullSurface recorded;
    CallRecorder recorder(recorded);
    c.draw(recorder);
    const std::vector<SurfaceCall>& calls = recorder.calls();
    const auto preview = [&] {
      NullSurface surface;
      c.draw(surface);
    };
    const auto replay = [&] {
      NullSurface surface;
      Replay(calls, surface);
    };
    const int repeats = static_cast<int>(kShortestSample / SecondsOf(preview)) + 1;
    const std::vector<Samples> times =
        TimeInTurns(rounds, {[&] { return SecondsPerRun(preview, repeats); },
                             [&] { return SecondsPerRun(replay, repeats); }});
    const double sheet = times[0].Minimum();
    const double floor = times[1].Minimum();
    std::printf("| %s | %zu | %.3f ms | %.3f ms | %.2f× | %.3f ms |\n", c.name, calls.size(),
                sheet * 1e3, floor * 1e3, sheet / floor, sheet * 1e3 / (c.codes / 1000.0));
  }
  return true;
}

// Library-check jobs of one, two and four fonts through KXOP_Printer of the
// DLL: a list sheet per font, each font built from the same glyph file under
// its own name. The first font's one-second wait cannot be had for less;
// what one font's build and print cost shows in the one-font job, so an
// n-font job's floor is that wait and n times the rest of the one-font job.
// Runs with the 24-glyph test fixture, and with the demo's 300-glyph file
// when $OP_BENCH_GLYPHS_WIN names the folder that holds it.
#include <windows.h>

#include <cstdio>
#include <string>

#include "output_print_dll.h"
#include "sections.h"
#include "spool_folder.h"
#include "turns.h"
#include "vocabulary/default_directories.h"

namespace {

constexpr double kFirstWait = 1.0;
constexpr int kFontCounts[] = {1, 2, 4};

struct GlyphFile {
  const char* name;
  std::wstring path;
};

std::vector<GlyphFile> GlyphFiles() {
  std::vector<GlyphFile> files = {{"first.vec, 24 glyphs", OP_BENCH_FIXTURES L"first.vec"}};
  wchar_t folder[MAX_PATH] = {};
  const DWORD length = GetEnvironmentVariableW(L"OP_BENCH_GLYPHS_WIN", folder, MAX_PATH);
  if (length > 0 && length < MAX_PATH)
    files.push_back({"hei.vec, 300 glyphs", std::wstring(folder) + L"hei.vec"});
  return files;
}

std::string InputName(int font) { return "bench-font-" + std::to_string(font) + ".vec"; }

std::string JobOf(int fonts) {
  std::string xml = "<root><sampleType>1</sampleType><printFiles>";
  for (int font = 1; font <= fonts; ++font) xml += "<f>" + InputName(font) + "</f>";
  return xml + "</printFiles></root>";
}

bool PutInputs(const GlyphFile& file, int fonts) {
  for (int font = 1; font <= fonts; ++font) {
    const std::string name = InputName(font);
    const std::string path = kInputDirectory + name;
    const std::wstring to(path.begin(), path.end());
    if (!CopyFileW(file.path.c_str(), to.c_str(), FALSE)) return false;
  }
  return true;
}

bool BenchJobsOf(const OutputPrintDll& dll, const GlyphFile& file, int rounds) {
  bool ok = true;
  std::vector<std::function<double()>> sides;
  for (int fonts : kFontCounts) {
    sides.push_back([&dll, &file, &ok, fonts] {
      const std::string xml = JobOf(fonts);
      ok = PutInputs(file, fonts) && ok;
      ResultCode result = 0;
      const double seconds = SecondsOf([&] { result = dll.Printer()(xml.c_str()); });
      ok = result == 0 && ok;
      // Every document is written out before the next job starts.
      for (int font = 0; font < fonts; ++font) ok = !TakeSpooledDocument().empty() && ok;
      return seconds;
    });
  }
  const std::vector<Samples> times = TimeInTurns(rounds, sides);
  const double oneFont = times[0].Minimum() - kFirstWait;
  std::printf("\n%s: one font's build and print (the one-font job less its wait) %.0f ms\n\n",
              file.name, oneFont * 1e3);
  std::printf(
      "| fonts | job, fastest (slowest) | beyond the first wait | beyond it per font | "
      "waiting beyond the first wait and the fonts' work |\n|---|---|---|---|---|\n");
  for (std::size_t i = 0; i < times.size(); ++i) {
    const int fonts = kFontCounts[i];
    const double job = times[i].Minimum();
    const double beyond = job - kFirstWait;
    std::printf("| %d | %.2f s (%.2f s) | %.2f s | %.0f ms | %.2f s (%.2f s) |\n", fonts, job,
                times[i].Maximum(), beyond, beyond / fonts * 1e3, beyond - fonts * oneFont,
                times[i].Maximum() - kFirstWait - fonts * oneFont);
  }
  if (!ok) std::printf("\nA job failed or printed too few documents: the figures do not count.\n");
  return ok;
}

}  // namespace

bool BenchJobs(int rounds) {
  std::printf("\n### Jobs: list sheets of n fonts through KXOP_Printer\n");
  const OutputPrintDll dll;
  if (dll.Printer() == nullptr) {
    std::printf("\noutput_print.dll does not load\n");
    return false;
  }
  EmptySpool();
  bool ok = true;
  for (const GlyphFile& file : GlyphFiles()) ok = BenchJobsOf(dll, file, rounds) && ok;
  return ok;
}

// ReadCodeList against the bare loop of each file. Both sides start from the
// same file through the job's file calls, so both pay the same read.
#include <cstdio>

#include "bench_files.h"
#include "code_list_samples.h"
#include "job/code_list_reader.h"
#include "job/job_directories.h"
#include "platform/system_calls.h"
#include "sections.h"
#include "turns.h"

namespace {

constexpr std::size_t kLines = 1000000;

// One letter per sample keeps the paths apart: sample 0 gets bench-codes-a.txt, sample 7
// bench-codes-h.txt.
std::u16string PathOf(std::size_t sample) {
  return Directories().input + u"bench-codes-" + static_cast<char16_t>(u'a' + sample) + u".txt";
}

CodeList ByReader(const std::u16string& path) {
  CodeList codes;
  ReadCodeList(path, codes);
  return codes;
}

// A failed read leaves the list empty, which the count check in BenchCodeLists then catches.
CodeList ByBareLoop(const std::u16string& path, const CodeListSample& sample) {
  CodeList codes;
  std::string bytes;
  if (System().readFile(path, bytes)) sample.bareLoop(bytes, codes);
  return codes;
}

}  // namespace

bool BenchCodeLists(int rounds) {
  std::printf("\n### Code lists: ReadCodeList against a bare loop (%zu lines)\n\n", kLines);
  std::printf("| file | size | reader | bare loop | reader's speed |\n|---|---|---|---|---|\n");
  bool ok = true;
  const std::vector<CodeListSample> samples = CodeListSamples(kLines);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const CodeListSample& sample = samples[i];
    const std::u16string path = PathOf(i);
    if (!PutBenchFile(path, sample.bytes)) {
      std::printf("| %s | the file cannot be written | | | |\n", sample.name);
      ok = false;
      continue;
    }
    // Both sides must agree before they are timed. The count is compared with kLines as well,
    // since two lists that are equally short or empty would otherwise pass.
    const CodeList expected = ByBareLoop(path, sample);
    if (ByReader(path) != expected || expected.size() != kLines) {
      std::printf("| %s | the reader and the bare loop disagree | | | |\n", sample.name);
      ok = false;
      continue;
    }
    // The results come back in the order of the sides: times[0] is the reader, times[1] the bare
    // loop.
    const std::vector<Samples> times =
        TimeInTurns(rounds, {[&] { return SecondsOf([&] { ByReader(path); }); },
                             [&] { return SecondsOf([&] { ByBareLoop(path, sample); }); }});
    const double reader = times[0].Minimum();
    const double bare = times[1].Minimum();
    // The last column is the bare loop's time over the reader's: 10 ms against 20 ms prints 0.50×,
    // and 1.00× means the reader has reached the floor.
    std::printf("| %s | %.1f MB | %.1f ms | %.1f ms | %.2f× |\n", sample.name,
                static_cast<double>(sample.bytes.size()) / 1e6, reader * 1e3, bare * 1e3,
                bare / reader);
    System().removeFile(path);
  }
  return ok;
}

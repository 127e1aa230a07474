/*
 * Drives the DLL through round after round and prints counter rows on the way, so that steady
 * growth can be told from the cost of the first use. RunSoak checks the exports and empties the
 * folders before it creates the Soak, whose clock starts at construction. Soak keeps the tallies;
 * an unexpected job result is reported and counted but does not stop the run, and decides the exit
 * code at the end.
 */
#include "soak_run.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "bitmap_page.h"
#include "counter_table.h"
#include "folder_files.h"
#include "output_print_dll.h"
#include "soak_jobs.h"
#include "spool_drain.h"

namespace {

// Rounds cast the numbers from 0 up to this one, exclusive, to SampleKind.
constexpr int kKinds = 6;
// The column widths match the format in Row.
constexpr char kLeadingHeader[] = "when    round minutes   ok failed unexpected documents";

class Soak {
 public:
  // Both arguments are kept by reference and must outlive this object.
  Soak(const OutputPrintDll& dll, const SoakOptions& options)
      : dll_(dll), options_(options), start_(std::chrono::steady_clock::now()) {}

  void RunRound(int round) {
    // Each list wraps at its own length: round 8 takes printing job 2, failing job 0 and kind 2.
    Run(PrintingJobs()[round % PrintingJobs().size()], round);
    Run(FailingJobs()[round % FailingJobs().size()], round);
    const SampleKind kind = static_cast<SampleKind>(round % kKinds);
    Preview(kind);
    SampleParams params;
    params.sampleType = kind;
    // Results of the preview and the test print are not tallied; only jobs count as ok, failed or
    // unexpected.
    dll_.TestPrinter()(&params);
    documents_ += DrainSpool();
  }

  // How far the run is, 0 to 1, by rounds or by time, whichever is further.
  double Progress(int roundsDone) const {
    double progress = 0;
    if (options_.rounds > 0) progress = static_cast<double>(roundsDone) / options_.rounds;
    // With 30 of 100 rounds done and 6 of 10 minutes gone this gives 0.6, so the limit reached
    // first ends the run. A limit of 0 is skipped, which also avoids dividing by it.
    if (options_.minutes > 0) progress = std::max(progress, Minutes() / options_.minutes);
    return progress;
  }

  void Row(const char* when, int roundsDone) {
    char leading[96];
    std::snprintf(leading, sizeof(leading), "%-7s %5d %7.1f %4d %6d %10d %9d", when, roundsDone,
                  Minutes(), succeeded_, failed_, unexpected_, documents_);
    PrintCountersRow(leading, TakeSnapshot());
  }

  int unexpected() const { return unexpected_; }

 private:
  double Minutes() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count() / 60;
  }

  void Run(const SoakJob& job, int round) {
    // A job without its inputs is not run, and counts as unexpected but not as failed.
    if (!PutInputs(job, options_.fixtures)) {
      std::fprintf(stderr, "soak: round %d: inputs of \"%s\" missing in the fixtures\n", round,
                   job.what);
      ++unexpected_;
      return;
    }
    const ResultCode result = dll_.Printer()(job.xml);
    ++(result == 0 ? succeeded_ : failed_);
    // Jobs meant to fail add to failed_ as well, so that column grows in a normal run. A success
    // where failure was due is unexpected too.
    if ((result == 0) != job.succeeds) {
      std::fprintf(stderr, "soak: round %d: job \"%s\" gave %d\n", round, job.what,
                   static_cast<int>(result));
      ++unexpected_;
    }
  }

  void Preview(SampleKind kind) {
    BitmapPage page;
    SampleParams params;
    params.sampleType = kind;
    params.fontSize1 = params.fontSize2 = params.fontSize3 = 120;
    std::int32_t capacity = 0;
    dll_.Preview()(&page.surface(), &params, &capacity);
  }

  const OutputPrintDll& dll_;
  const SoakOptions& options_;
  const std::chrono::steady_clock::time_point start_;
  int succeeded_ = 0;
  int failed_ = 0;
  int unexpected_ = 0;
  int documents_ = 0;
};

}  // namespace

int RunSoak(const SoakOptions& options) {
  const OutputPrintDll dll;
  if (dll.Printer() == nullptr || dll.Preview() == nullptr || dll.TestPrinter() == nullptr) {
    std::fprintf(stderr, "soak: cannot load output_print.dll\n");
    return 2;
  }
  DeleteFiles(kInputFolder);
  DeleteFiles(kTemporaryFolder);
  DrainSpool();
  Soak soak(dll, options);
  PrintCountersHeader(kLeadingHeader);
  soak.Row("start", 0);
  int tenthShown = 0;
  bool middleShown = false;
  int rounds = 0;
  do {
    soak.RunRound(rounds++);
    const double progress = soak.Progress(rounds);
    const int tenth = static_cast<int>(progress * 10);
    // The first round has a row of its own, as the baseline after first-time loading.
    if (rounds == 1) {
      soak.Row("warm-up", rounds);
    } else if (progress < 1 && tenth > tenthShown) {
      char when[8];
      std::snprintf(when, sizeof(when), "%d%%", tenth * 10);
      // At most one row is printed per round: a jump from 0.2 to 0.47 shows "40%" and skips 30%.
      // The first row at or beyond half is called "middle" instead.
      soak.Row(tenth >= 5 && !middleShown ? "middle" : when, rounds);
      middleShown = middleShown || tenth >= 5;
    }
    // Also updated in the first round, so the tenth it reached is not shown again.
    tenthShown = std::max(tenthShown, tenth);
  } while (soak.Progress(rounds) < 1);
  soak.Row("end", rounds);
  return soak.unexpected() == 0 ? 0 : 1;
}

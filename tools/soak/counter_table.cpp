/*
 * Collects the process counters and the file counts of the two job folders into a Snapshot, and
 * prints it as one row behind the caller's own columns. The header and the row use the same column
 * widths, so both formats have to change together.
 */
#include "counter_table.h"

#include <cstdio>

#include "folder_files.h"
#include "process_counters.h"
#include "soak_jobs.h"

Snapshot TakeSnapshot() {
  // The values are matched to Snapshot's fields by position alone.
  return {LiveGdiObjects(),
          KernelHandles(),
          CommittedPrivateBytes() / 1024,
          FreeTlsSlots(),
          FontFamilies(),
          static_cast<int>(FileNames(kInputFolder).size()),
          static_cast<int>(FileNames(kTemporaryFolder).size())};
}

void PrintCountersHeader(const std::string& leading) {
  std::printf("%s %6s %8s %13s %8s %9s %10s %11s\n", leading.c_str(), "gdi", "handles",
              "committed_kb", "tls_free", "families", "print_file", "printer_tmp");
  // Flushed so that an abort later does not lose this line.
  std::fflush(stdout);
}

void PrintCountersRow(const std::string& leading, const Snapshot& snapshot) {
  std::printf("%s %6d %8d %13zu %8d %9d %10d %11d\n", leading.c_str(), snapshot.gdiObjects,
              snapshot.kernelHandles, snapshot.committedKb, snapshot.freeTlsSlots,
              snapshot.fontFamilies, snapshot.inputFiles, snapshot.temporaryFiles);
  std::fflush(stdout);
}

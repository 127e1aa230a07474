// One line per moment of a run: the caller's own columns, then what the
// process holds and what is left in the job folders.
#ifndef OUTPUT_PRINT_TOOLS_SOAK_COUNTER_TABLE_H
#define OUTPUT_PRINT_TOOLS_SOAK_COUNTER_TABLE_H

#include <cstddef>
#include <string>

struct Snapshot {
  int gdiObjects;
  int kernelHandles;
  std::size_t committedKb;
  int freeTlsSlots;
  int fontFamilies;
  int inputFiles;
  int temporaryFiles;
};

Snapshot TakeSnapshot();

// leading names the caller's columns; each row starts with its values in
// the same widths.
void PrintCountersHeader(const std::string& leading);
void PrintCountersRow(const std::string& leading, const Snapshot& snapshot);

#endif  // OUTPUT_PRINT_TOOLS_SOAK_COUNTER_TABLE_H

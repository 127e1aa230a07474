// The comparisons of the benchmark. Each prints a Markdown table and returns
// false when a side went wrong (a result differing from the other side's, a
// job that failed), so that its figures are not taken for real.
#ifndef OUTPUT_PRINT_BENCH_SECTIONS_H
#define OUTPUT_PRINT_BENCH_SECTIONS_H

#include <vector>

struct Section {
  const char* name;  // as given on the command line
  bool (*run)(int rounds);
};

// The reader of code list files against bare loops, every encoding and form.
bool BenchCodeLists(int rounds);
// Previews onto a surface that does nothing against replaying their calls.
bool BenchPreview(int rounds);
// Test prints against a program that replays their GDI calls (Windows).
bool BenchPrinting(int rounds);
// Library-check jobs of one, two and four fonts (Windows).
bool BenchJobs(int rounds);

// The sections this build has, in the order they run.
const std::vector<Section>& Sections();

#endif  // OUTPUT_PRINT_BENCH_SECTIONS_H

// Files the benchmark reads through the job's own file calls: natively they
// live in the in-memory machine, on Windows on drive E: of the Wine run.
#ifndef OUTPUT_PRINT_BENCH_BENCH_FILES_H
#define OUTPUT_PRINT_BENCH_BENCH_FILES_H

#include <string>

// Puts a file, replacing one at that path; false when it cannot be written.
bool PutBenchFile(const std::u16string& path, const std::string& bytes);

#endif  // OUTPUT_PRINT_BENCH_BENCH_FILES_H

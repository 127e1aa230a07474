// The soak: rounds of a printing job, a job that fails at once, a preview
// and a test print, all in this process through output_print.dll loaded by
// name, with a table of what the process holds as it goes.
#ifndef OUTPUT_PRINT_TOOLS_SOAK_SOAK_RUN_H
#define OUTPUT_PRINT_TOOLS_SOAK_SOAK_RUN_H

#include <string>

struct SoakOptions {
  int rounds = 0;         // 0: no limit
  double minutes = 0;     // 0: no limit
  std::wstring fixtures;  // the glyph fixtures folder, with its trailing slash
};

// 0 when every job gave the expected kind of result; 1 otherwise; 2 when
// output_print.dll does not load.
int RunSoak(const SoakOptions& options);

#endif  // OUTPUT_PRINT_TOOLS_SOAK_SOAK_RUN_H

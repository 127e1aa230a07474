// The library-check jobs a soak runs in turn, with the glyph files each
// needs in the input folder.
#ifndef OUTPUT_PRINT_TOOLS_SOAK_SOAK_JOBS_H
#define OUTPUT_PRINT_TOOLS_SOAK_SOAK_JOBS_H

#include <iterator>
#include <string>
#include <vector>

#include "vocabulary/default_directories.h"

// The job's folders are ASCII, so each byte widens to its character.
inline const std::wstring kInputFolder(std::begin(kInputDirectory), std::end(kInputDirectory) - 1);
inline const std::wstring kTemporaryFolder(std::begin(kTemporaryDirectory),
                                           std::end(kTemporaryDirectory) - 1);

struct SoakInput {
  const wchar_t* fixture;  // a file of the fixtures folder
  const wchar_t* name;     // its name in the input folder
};

struct SoakJob {
  const char* what;
  std::vector<SoakInput> inputs;
  const char* xml;
  bool succeeds;
};

// One job of every kind that prints.
const std::vector<SoakJob>& PrintingJobs();
// Jobs that fail before anything is built: a missing file, a malformed one.
const std::vector<SoakJob>& FailingJobs();

// Copies the job's inputs from fixtures (a folder with its trailing slash)
// into the input folder; false when one cannot be copied.
bool PutInputs(const SoakJob& job, const std::wstring& fixtures);

#endif  // OUTPUT_PRINT_TOOLS_SOAK_SOAK_JOBS_H

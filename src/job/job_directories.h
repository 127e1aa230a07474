#ifndef OUTPUT_PRINT_JOB_JOB_DIRECTORIES_H
#define OUTPUT_PRINT_JOB_JOB_DIRECTORIES_H

#include <string>

#include "platform/ascii_text.h"
#include "vocabulary/default_directories.h"

// The fixed directories of every job, each ending with a backslash, and the
// staging journal beside the temporary directory, outside it so that an
// emptied temporary directory is empty.
struct JobDirectories {
  std::u16string input = AsciiToWide(kInputDirectory);
  std::u16string libraryFileStaging = AsciiToWide(kTemporaryDirectory);
  std::u16string fontStaging = libraryFileStaging;
  std::u16string journal =
      libraryFileStaging.substr(0, libraryFileStaging.size() - 1) + u".journal";
};

// The process-wide directories; tests may point them at other folders.
JobDirectories& Directories();

#endif  // OUTPUT_PRINT_JOB_JOB_DIRECTORIES_H

#ifndef OUTPUT_PRINT_JOB_JOB_DESCRIPTION_H
#define OUTPUT_PRINT_JOB_JOB_DESCRIPTION_H

#include <cstdint>
#include <string>
#include <vector>

#include "output_print.h"
#include "vocabulary/description_limits.h"

// What a job description says. Names and captions are narrow strings in the
// ANSI code page, byte for byte as they stand in the XML; file names are
// names inside the input directory, checked where they are used.
struct JobDescription {
  std::string codesFile;  // kind 0 only
  std::string refFile;
  std::string compFile;
  std::vector<std::string> printFiles;
  std::vector<std::string> refExFiles;      // kind 2 only
  std::int32_t printCharCount = 0;          // kind 5 only
  std::string refFontName;                  // kind 5 only
  std::vector<std::string> printFontNames;  // kind 5 only
  SampleParams params;
};

// Fills job from the XML text: kSuccess; kBadArgument for a null text;
// kBadData (and job unchanged) for a text too large, with too many "<", too
// deep, not well-formed, without root.printFiles, or asking for more than
// kMaxCopies copies (reported, naming the key); kOutOfMemory when no
// thread could be started for the reader.
// The tree is built, read and destroyed on a thread of its own whose stack
// holds the deepest text that gets past the "<" count.
ResultCode ReadJobDescription(JobDescription& job, const char* xml);

#endif  // OUTPUT_PRINT_JOB_JOB_DESCRIPTION_H

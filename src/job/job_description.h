#ifndef OUTPUT_PRINT_JOB_JOB_DESCRIPTION_H
#define OUTPUT_PRINT_JOB_JOB_DESCRIPTION_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "output_print.h"

// What a job description says. Names and captions are narrow strings in the
// ANSI code page, byte for byte as they stand in the XML; file names are
// names inside the input directory, checked where they are used.
struct JobDescription {
  std::string codesFile;                    // kind 0 only
  std::string refFile;
  std::string compFile;
  std::vector<std::string> printFiles;
  std::vector<std::string> refExFiles;      // kind 2 only
  std::int32_t printCharCount = 0;          // kind 5 only
  std::string refFontName;                  // kind 5 only
  std::vector<std::string> printFontNames;  // kind 5 only
  SampleParams params;
};

// Descriptions beyond these are rejected before parsing: real ones are a few
// kilobytes and three levels deep, and the XML reader recurses per level.
constexpr std::size_t kMaxDescriptionBytes = 1 << 20;
constexpr std::size_t kMaxDescriptionDepth = 16;

// Fills job from the XML text: 0; 3 for a null text; 42 (and job unchanged)
// for a text too large, too deep, not well-formed, or without root.printFiles.
ResultCode ReadJobDescription(JobDescription& job, const char* xml);

#endif  // OUTPUT_PRINT_JOB_JOB_DESCRIPTION_H

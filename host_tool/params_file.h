#ifndef OUTPUT_PRINT_HOST_TOOL_PARAMS_FILE_H
#define OUTPUT_PRINT_HOST_TOOL_PARAMS_FILE_H

#include <string>

#include "output_print.h"

// Reads sample parameters from an XML file in the job description's format
// (root.* keys) over the record's defaults. Returns what went wrong, or
// nothing.
std::string ReadParamsFile(const std::string& path, SampleParams& params);

#endif  // OUTPUT_PRINT_HOST_TOOL_PARAMS_FILE_H

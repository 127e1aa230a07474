#ifndef OUTPUT_PRINT_KXOP_SHARED_PARAMS_FILE_H
#define OUTPUT_PRINT_KXOP_SHARED_PARAMS_FILE_H

#include <string>

#include "output_print.h"

// Reads sample parameters from the text of a parameters file (ANSI), XML in
// the job description's format (root.* keys), over the record's defaults.
// Returns what went wrong, or nothing.
std::string ReadParamsText(const std::string& text, SampleParams& params);

#endif  // OUTPUT_PRINT_KXOP_SHARED_PARAMS_FILE_H

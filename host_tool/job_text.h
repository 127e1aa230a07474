#ifndef OUTPUT_PRINT_HOST_TOOL_JOB_TEXT_H
#define OUTPUT_PRINT_HOST_TOOL_JOB_TEXT_H

#include <string>

// The job description in the ANSI code page, as KXOP_Printer reads it. Files
// written as UTF-8 (with or without a signature) are converted; anything
// else is taken to be in the ANSI code page already.
std::string JobTextInAnsi(const std::string& bytes);

#endif  // OUTPUT_PRINT_HOST_TOOL_JOB_TEXT_H

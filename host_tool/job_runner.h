#ifndef OUTPUT_PRINT_HOST_TOOL_JOB_RUNNER_H
#define OUTPUT_PRINT_HOST_TOOL_JOB_RUNNER_H

#include <string>

#include "output_print.h"
#include "output_print_module.h"

// "code message", the message from the result table.
std::wstring ResultText(ResultCode code);

// Checks a job description (ANSI text) and, if nothing stops it, runs it
// through KXOP_Printer: warnings and errors first, one line per font built
// while it runs, then its result code and message and, when it failed while
// building a font, the file concerned. label names the description in
// messages. Returns the exit status.
int RunJobText(const OutputPrint& dll, const std::string& text, const std::wstring& label);

#endif  // OUTPUT_PRINT_HOST_TOOL_JOB_RUNNER_H

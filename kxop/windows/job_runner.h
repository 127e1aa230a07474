#ifndef OUTPUT_PRINT_KXOP_WINDOWS_JOB_RUNNER_H
#define OUTPUT_PRINT_KXOP_WINDOWS_JOB_RUNNER_H

#include <string>
#include <vector>

#include "output_print.h"
#include "output_print_module.h"

// "code message", the message from the result table, and what the code
// means for the user where the message does not say it.
std::wstring ResultText(ResultCode code);

// The DLL's reports of its failing calls, one line each on standard error:
// the cause of a failure, or warnings after a call that succeeded.
void SayReports(const std::vector<std::wstring>& lines, bool failed);

// Checks a job description (ANSI text) and, if nothing stops it, runs it
// through KXOP_Printer: warnings and errors first, one line per font built
// while it runs, then its result code and message and what the DLL reported
// about its failing calls (the call, its value, the file concerned). label names the description in
// messages. Returns the exit status.
int RunJobText(const OutputPrint& dll, const std::string& text, const std::wstring& label);

#endif  // OUTPUT_PRINT_KXOP_WINDOWS_JOB_RUNNER_H

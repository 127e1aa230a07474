#ifndef OUTPUT_PRINT_KXOP_WINDOWS_CODES_COMMAND_H
#define OUTPUT_PRINT_KXOP_WINDOWS_CODES_COMMAND_H

#include <string>

// The codes a job reads from a code list file's bytes, one hexadecimal code
// a line, after a warning of how it is encoded where that matters; empty,
// once said, when it gives none. file names it in messages.
std::string CodeListLines(const std::string& file, const std::string& bytes);

// kxop codes FILE: prints those codes. Returns the exit status.
int PrintCodes(const std::string& file);

#endif  // OUTPUT_PRINT_KXOP_WINDOWS_CODES_COMMAND_H

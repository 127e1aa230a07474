#ifndef OUTPUT_PRINT_JOB_NAME_PREFIX_H
#define OUTPUT_PRINT_JOB_NAME_PREFIX_H

#include <string>

// Splits a file name at its last "@": display gets what follows it; prefix
// gets what precedes it, and keeps its value when there is nothing before
// the "@" or no "@" at all.
void SplitNamePrefix(std::u16string name, std::u16string& display, std::u16string& prefix);

#endif  // OUTPUT_PRINT_JOB_NAME_PREFIX_H

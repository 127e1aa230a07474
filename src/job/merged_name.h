#ifndef OUTPUT_PRINT_JOB_MERGED_NAME_H
#define OUTPUT_PRINT_JOB_MERGED_NAME_H

#include <string>

// Adds one more file name to the display name of a merged file. The first
// name is taken whole (and kept in firstName); each later one drops its
// extension from the merged name and appends "、" with the part of itself from
// the first character at which its leading text stops occurring in firstName.
void AppendToMergedName(std::u16string& merged, std::u16string& firstName,
                        const std::u16string& name);

#endif  // OUTPUT_PRINT_JOB_MERGED_NAME_H

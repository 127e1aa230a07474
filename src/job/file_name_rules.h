#ifndef OUTPUT_PRINT_JOB_FILE_NAME_RULES_H
#define OUTPUT_PRINT_JOB_FILE_NAME_RULES_H

#include <string>

// Whether a name from a job description may be used as a file of the input
// directory: not empty, not "." or "..", no reserved or control character, no
// trailing dot or space, no device name (also with an extension).
bool IsPlainFileName(const std::u16string& name);

// Whether fullPath lies below directory (which ends with a backslash),
// letters compared without regard to case.
bool IsInsideDirectory(const std::u16string& directory, const std::u16string& fullPath);

// ASCII letters compared without regard to case.
bool EqualsIgnoringCase(const std::u16string& a, const std::u16string& b);

#endif  // OUTPUT_PRINT_JOB_FILE_NAME_RULES_H

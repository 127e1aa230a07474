#ifndef OUTPUT_PRINT_JOB_INPUT_FILES_H
#define OUTPUT_PRINT_JOB_INPUT_FILES_H

#include <string>

// Whether path is the input directory followed by a plain file name that,
// made absolute, still lies inside the input directory. Names from a job
// description are outside input: a path failing this is never opened,
// converted, copied or deleted.
bool IsInputFilePath(const std::u16string& path);

#endif  // OUTPUT_PRINT_JOB_INPUT_FILES_H

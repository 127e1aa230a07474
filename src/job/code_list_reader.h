#ifndef OUTPUT_PRINT_JOB_CODE_LIST_READER_H
#define OUTPUT_PRINT_JOB_CODE_LIST_READER_H

#include <string>

#include "sheets/code_list.h"

// Appends the codes of the code list file at path (the input directory
// followed by the job's codesFile) and returns how many; a path that is no
// input file, or a file that cannot be read, gives none.
int ReadCodeList(const std::u16string& path, CodeList& codes);

#endif  // OUTPUT_PRINT_JOB_CODE_LIST_READER_H

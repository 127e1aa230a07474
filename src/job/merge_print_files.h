#ifndef OUTPUT_PRINT_JOB_MERGE_PRINT_FILES_H
#define OUTPUT_PRINT_JOB_MERGE_PRINT_FILES_H

#include <string>

#include "job/print_job.h"
#include "output_print.h"

// Converts every print file (while jobResult is 0) and merges the libraries
// into the first one, copies that into the input directory and makes it the
// job's only print file; sets mergedName and, with params.newLine, appends
// each file's first code to lineStartCodes. Its own failures only leave a
// file out. The merge target is staged for removal.
void MergePrintFiles(PrintJob& job, ResultCode jobResult, std::u16string& mergedName);

#endif  // OUTPUT_PRINT_JOB_MERGE_PRINT_FILES_H

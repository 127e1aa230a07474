#ifndef OUTPUT_PRINT_JOB_MERGE_PRINT_FILES_H
#define OUTPUT_PRINT_JOB_MERGE_PRINT_FILES_H

#include <string>

#include "job/print_job.h"
#include "output_print.h"

// Converts every print file and merges the library files into the first
// one, copies that into the input directory and makes it the job's only print
// file; sets mergedName and, with params.newLine, appends each file's first
// code to lineStartCodes. The first file that cannot join the merge stops it
// with its code (kPrintFileNotUploaded, kGlyphForgeFunctionMissing,
// kLibraryConversionFailed, kMergeFailed, kFontNameFailed,
// kUnsupportedFileFormat or the glyph cache library's code), before anything
// is printed. The merge target and its copy are staged for
// removal.
ResultCode MergePrintFiles(PrintJob& job, std::u16string& mergedName);

#endif  // OUTPUT_PRINT_JOB_MERGE_PRINT_FILES_H

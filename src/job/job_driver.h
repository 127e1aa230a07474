#ifndef OUTPUT_PRINT_JOB_JOB_DRIVER_H
#define OUTPUT_PRINT_JOB_JOB_DRIVER_H

#include <string>

#include "job/print_job.h"

// Makes a registered font from one glyph file of the input directory and
// hands back its face name (the stamp that names its staged files).
ResultCode BuildPrintFont(const PrintJob& job, const std::u16string& name,
                          std::u16string& faceName, bool renumber);

// As BuildPrintFont; codes receives the file's own code set, read before
// any renumbering.
ResultCode BuildPrintFontWithCodes(const PrintJob& job, const std::u16string& name,
                                   std::u16string& faceName, CodeList& codes, bool renumber);

// Builds the job's fonts, prints its sheets params.copies times and removes
// everything it staged, whatever happened; its input files go only when it
// succeeds. A kind without a sheet gives 64 before anything is built.
ResultCode RunJob(PrintJob& job);

// The body of KXOP_Printer: reads the description and runs the job. Jobs
// of one process run one after the other.
ResultCode RunLibraryCheckJob(const char* jobXml);

#endif  // OUTPUT_PRINT_JOB_JOB_DRIVER_H

#ifndef OUTPUT_PRINT_JOB_JOB_DRIVER_H
#define OUTPUT_PRINT_JOB_JOB_DRIVER_H

#include <string>

#include "job/print_job.h"

// Removes what a killed job left (the staging journal), builds the job's
// fonts, prints its sheets params.copies times and removes everything it
// staged, whatever happened; its input files go only when it succeeds. A
// kind without a sheet gives kUnknownSampleKind before anything is built.
// The caller holds the job lock.
ResultCode RunJob(PrintJob& job);

// The body of KXOP_Printer: reads the description and runs the job under the
// machine-wide job lock, so that jobs of every process run one after the
// other. A job that waits more than ten minutes for the lock gives
// kPrinterBusy without running.
ResultCode RunLibraryCheckJob(const char* jobXml);

#endif  // OUTPUT_PRINT_JOB_JOB_DRIVER_H

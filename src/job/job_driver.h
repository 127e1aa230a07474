#ifndef OUTPUT_PRINT_JOB_JOB_DRIVER_H
#define OUTPUT_PRINT_JOB_JOB_DRIVER_H

#include <string>

#include "job/print_job.h"

// Builds the job's fonts, prints its sheets params.copies times and removes
// everything it staged, whatever happened; its input files go only when it
// succeeds. A kind without a sheet gives kUnknownSampleKind before anything
// is built.
ResultCode RunJob(PrintJob& job);

// The body of KXOP_Printer: reads the description and runs the job. Jobs
// of one process run one after the other.
ResultCode RunLibraryCheckJob(const char* jobXml);

#endif  // OUTPUT_PRINT_JOB_JOB_DRIVER_H

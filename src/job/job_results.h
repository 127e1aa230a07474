/*
 * The job's steps go on only while the result is 0, so every value here is nonzero, and each
 * differs from the others so that a code handed up unchanged still tells which failure stopped the
 * job.
 */
#ifndef OUTPUT_PRINT_JOB_JOB_RESULTS_H
#define OUTPUT_PRINT_JOB_JOB_RESULTS_H

#include "output_print.h"

// The rows of the result table that the job steps return.
constexpr ResultCode kUnknownError = 1;
constexpr ResultCode kBadArgument = 3;
constexpr ResultCode kOutOfMemory = 15;
constexpr ResultCode kBadData = 42;
constexpr ResultCode kFileMissing = 53;
constexpr ResultCode kFunctionMissing = 61;
constexpr ResultCode kLibraryConversionFailed = 62;
constexpr ResultCode kRenumberFailed = 63;
constexpr ResultCode kUnknownKind = 64;
constexpr ResultCode kMergeFailed = 65;
constexpr ResultCode kFontNameFailed = 66;
constexpr ResultCode kUnsupportedKind = 67;
constexpr ResultCode kFontConversionFailed = 68;

#endif  // OUTPUT_PRINT_JOB_JOB_RESULTS_H

#ifndef OUTPUT_PRINT_JOB_SHEET_PRINTING_H
#define OUTPUT_PRINT_JOB_SHEET_PRINTING_H

#include <string>

#include "job/print_job.h"
#include "sheets/reference_columns.h"

// Each prints one copy of one document on the default printer with the job's
// parameters and codes, page filter on: kSuccess, kPrintDialogFailed (no
// printer), kStartDocFailed (the document did not start, or the printer
// refused it at its end), or the code of a sheet that could not be drawn,
// whose document is then aborted.

// Kind 5: one sheet comparing faces; the document is named after them.
ResultCode PrintMultiContrast(const PrintJob& job, const FaceList& faces, std::u16string subtitle,
                              std::u16string title);

// Kind 2: the font under test against the reference faces.
ResultCode PrintContrast(const PrintJob& job, const FaceList& faces, const std::u16string& name,
                         std::u16string subtitle);

// Kinds 0, 1, 3, 4 (and 2, 5 by the kind table): subtitled with the name and
// the time; kUnknownSampleKind for a kind without a sheet.
ResultCode PrintSheet(const PrintJob& job, const std::u16string& name);

#endif  // OUTPUT_PRINT_JOB_SHEET_PRINTING_H

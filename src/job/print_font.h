#ifndef OUTPUT_PRINT_JOB_PRINT_FONT_H
#define OUTPUT_PRINT_JOB_PRINT_FONT_H

#include <string>

#include "job/print_job.h"
#include "output_print.h"
#include "sheets/code_list.h"

// A print font: the privately registered font that a sheet prints a glyph
// file of the input directory in, made by the steps of font_preparation.h
// one after the other. Its face name is the stamp that names its staged
// files; the staged library file is gone again when it returns.

// Makes the print font of one glyph file, under the job's next build stamp,
// and hands back its face name.
ResultCode BuildPrintFont(PrintJob& job, const std::u16string& name, std::u16string& faceName);

// As BuildPrintFont; codes receives the file's own code set, read before
// any renumbering.
ResultCode BuildPrintFontWithCodes(PrintJob& job, const std::u16string& name,
                                   std::u16string& faceName, CodeList& codes, bool renumber);

#endif  // OUTPUT_PRINT_JOB_PRINT_FONT_H

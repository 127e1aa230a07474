#ifndef OUTPUT_PRINT_JOB_PRINT_JOB_H
#define OUTPUT_PRINT_JOB_PRINT_JOB_H

#include "job/font_builder.h"
#include "job/job_description.h"
#include "job/time_stamp.h"
#include "sheets/code_list.h"

// One library-check job: what its description says (filled by
// ReadJobDescription), the font-building library GlyphForge.dll and the code
// lists the driver gathers. Lives for one KXOP_Printer call.
struct PrintJob : JobDescription {
  // Loads GlyphForge.dll from the application directory.
  PrintJob() : fontBuilder(LoadFontBuilder()) {}
  explicit PrintJob(FontBuilder builder) : fontBuilder(std::move(builder)) {}

  FontBuilder fontBuilder;
  CodeList codes;           // every sheet's code list
  CodeList lineStartCodes;  // first code of each merged file
  BuildStamps buildStamps;  // of the fonts and merged files built
};

#endif  // OUTPUT_PRINT_JOB_PRINT_JOB_H

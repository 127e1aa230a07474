#ifndef OUTPUT_PRINT_KXOP_WINDOWS_PREVIEW_COMMAND_H
#define OUTPUT_PRINT_KXOP_WINDOWS_PREVIEW_COMMAND_H

#include "kxop_arguments.h"
#include "output_print.h"
#include "output_print_module.h"

// kxop preview: removes the folder's pages of the kind from an earlier
// preview, draws the sheet into PNG pages and prints their paths. A preview
// that drew no glyph on any page fails. Returns the exit status.
int RunPreview(const OutputPrint& dll, const KxopCommand& command, const SampleParams& params);

#endif  // OUTPUT_PRINT_KXOP_WINDOWS_PREVIEW_COMMAND_H

#ifndef OUTPUT_PRINT_KXOP_WINDOWS_PROOF_COMMAND_H
#define OUTPUT_PRINT_KXOP_WINDOWS_PROOF_COMMAND_H

#include "kxop_arguments.h"
#include "output_print_module.h"

// kxop proof: copies the glyph files (and the reference and code list
// files) into the input directory under names not yet taken there, runs a
// job of them and removes the copies again, however it ended. Returns the
// exit status.
int RunProof(const OutputPrint& dll, const KxopCommand& command);

#endif  // OUTPUT_PRINT_KXOP_WINDOWS_PROOF_COMMAND_H

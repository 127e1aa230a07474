#ifndef OUTPUT_PRINT_KXOP_WINDOWS_CHANGED_PROOF_H
#define OUTPUT_PRINT_KXOP_WINDOWS_CHANGED_PROOF_H

#include "kxop_arguments.h"
#include "output_print_module.h"

// kxop proof NEW --ref OLD --changed: kxop changes' summary, then a contrast
// sheet of only the glyphs that changed, were added or removed (the new
// version beside the old) and kxop's own sheet of them, each captioned with
// its kind and degree. Prints nothing when nothing changed. Returns the exit
// status.
int RunChangedProof(const OutputPrint& dll, const KxopCommand& command);

#endif  // OUTPUT_PRINT_KXOP_WINDOWS_CHANGED_PROOF_H

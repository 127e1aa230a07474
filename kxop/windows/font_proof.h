#ifndef OUTPUT_PRINT_KXOP_WINDOWS_FONT_PROOF_H
#define OUTPUT_PRINT_KXOP_WINDOWS_FONT_PROOF_H

#include <string>

#include "kxop_arguments.h"
#include "output_print_module.h"
#include "proof_fonts.h"

// kxop proof of fonts: glyph files of the codes asked for (all, ranges or
// a code list file; a library proof: the GB 2312 hanzi the font maps) made
// of each font and of a reference font, as a job builds a font; a job for
// every 35,328 codes, the most one built font holds. Returns the exit
// status.
int RunFontProof(const OutputPrint& dll, const KxopCommand& command);

#endif  // OUTPUT_PRINT_KXOP_WINDOWS_FONT_PROOF_H

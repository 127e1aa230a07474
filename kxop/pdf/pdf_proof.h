#ifndef OUTPUT_PRINT_KXOP_PDF_PDF_PROOF_H
#define OUTPUT_PRINT_KXOP_PDF_PDF_PROOF_H

#include <functional>
#include <string>

#include "kxop_arguments.h"

// One kxop proof job run natively, as kxop.exe runs it through the DLL: the
// files of the command line copied into the (in-memory) input directory
// under names not taken there, the job description kxop proof writes,
// checked as kxop checks it, run by the job driver, the copies removed
// again. The printer, the font builder and the clock are whatever is
// installed. say hears every line for the user. Returns the exit status.
int RunPdfProof(const KxopCommand& command, const std::function<void(const std::string&)>& say);

#endif  // OUTPUT_PRINT_KXOP_PDF_PDF_PROOF_H

#ifndef OUTPUT_PRINT_KXOP_PDF_PROOF_TITLE_H
#define OUTPUT_PRINT_KXOP_PDF_PROOF_TITLE_H

#include <string>
#include <vector>

#include "kxop_arguments.h"

// The title of a proof's one PDF: the name of its first job's first file,
// without its extension and without the job's " part N of M"; "proof" when
// there is none.
std::string ProofTitle(const std::vector<KxopCommand>& jobs);

// The PDF's file name for a title: what a file name cannot hold made blank.
std::string ProofPdfName(const std::string& title);

#endif  // OUTPUT_PRINT_KXOP_PDF_PROOF_TITLE_H

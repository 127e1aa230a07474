#ifndef OUTPUT_PRINT_KXOP_SHARED_FONT_PROOF_PLAN_H
#define OUTPUT_PRINT_KXOP_SHARED_FONT_PROOF_PLAN_H

#include <cstddef>
#include <string>
#include <vector>

#include "kxop_arguments.h"
#include "proof_host.h"

// The most codes of one job: the most glyphs one built font carries at
// index codes, or fewer when OUTPUT_PRINT_CODES_PER_JOB says so, so that
// tests split small fonts.
std::size_t CodesPerJob();

// The name with each run of what a Windows file name cannot hold (and "@",
// the job's prefix mark) made one blank.
std::string WithUnsafeRunsBlank(const std::string& name);

// kxop proof of fonts, planned: glyph files of the codes asked for (all,
// ranges or a code list file; a library proof: the GB 2312 hanzi the font
// maps) made of each font and of a reference font, as a job builds a font,
// in folder (ending with the host's separator), named after the font; a job
// for every codesPerJob codes, each a proof of glyph files. Every code goes
// to the job of its place in the order of the first font that gives it.
// Stops with ProofStop once what went wrong is said.
std::vector<KxopCommand> PlanFontProof(const KxopCommand& command, const std::string& folder,
                                       std::size_t codesPerJob, ProofHost& host);

#endif  // OUTPUT_PRINT_KXOP_SHARED_FONT_PROOF_PLAN_H

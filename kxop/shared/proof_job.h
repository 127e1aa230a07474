#ifndef OUTPUT_PRINT_KXOP_SHARED_PROOF_JOB_H
#define OUTPUT_PRINT_KXOP_SHARED_PROOF_JOB_H

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "job_check.h"
#include "kxop_arguments.h"

// What kxop proof prints: names of files it has put into the input
// directory, and the sheet's settings.
struct ProofJob {
  std::int32_t kind = 0;
  std::vector<std::string> printFiles;
  std::string refFile;    // empty: the sheets' own reference fonts
  std::string codesFile;  // kind 0 only; empty: each file's own codes
  std::int32_t copies = 1;
  std::int32_t firstPage = 1;
  std::int32_t lastPage = 999;
  bool landscape = false;
  std::int32_t size = 240;  // tenths of a point, all three sizes
  bool newLine = false;     // the files merged, each file's glyphs from a new line
};

// The job a proof command runs, its file names still to be filled in.
ProofJob ProofJobFor(const KxopCommand& command);

// Each file of a proof command to copy into the input directory, and the
// field of job that receives its copy's name.
struct ProofInput {
  std::string path;
  std::string* name;
};
std::vector<ProofInput> ProofInputsOf(const KxopCommand& command, ProofJob& job);

// The job description text of a proof, names as they are (ANSI).
std::string ProofJobDescription(const ProofJob& job);

// What is wrong with the files of a proof's command line (glyph files that
// are there, a reference font or glyph file, a code list file only for kind
// 0 and one that gives codes), or nothing. Names as given, ANSI; files are
// looked up by their paths.
std::string ProofFilesFault(const KxopCommand& command, const InputFolder& files);

// name, or name with "-2", "-3", ... before its extension, the first that
// taken() refuses.
std::string FreeName(const std::string& name, const std::function<bool(const std::string&)>& taken);

#endif  // OUTPUT_PRINT_KXOP_SHARED_PROOF_JOB_H

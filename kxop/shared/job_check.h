#ifndef OUTPUT_PRINT_KXOP_SHARED_JOB_CHECK_H
#define OUTPUT_PRINT_KXOP_SHARED_JOB_CHECK_H

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The files of the input directory, as the check sees them.
struct InputFolder {
  std::function<bool(const std::string& name)> has;
  // The bytes of a file, or nothing when it cannot be read.
  std::function<std::optional<std::string>(const std::string& name)> read;
};

// What a job description will do, as far as the host can tell before the
// call: its kind and the files it builds fonts from, in the order it builds
// them (a merge counts as one).
struct JobPlan {
  std::int32_t kind = 0;
  std::vector<std::string> fontSources;
  bool merges = false;
};

struct JobCheck {
  std::vector<std::string> errors;  // each is reason enough not to run the job
  std::vector<std::string> warnings;
  JobPlan plan;
};

// Checks a job description (ANSI text, as KXOP_Printer gets it) before it
// runs: well-formed XML within the job's limits (a fault by line and column),
// a root element with printFiles naming files that are there, a kind that
// exists, something to print; unknown keys, keys the kind does not read and
// a code list file that gives no codes are warned about. Names in messages
// are ANSI text too.
JobCheck CheckJobDescription(const std::string& text, const InputFolder& input);

// A warning for a code list file that is UTF-8 without a signature but
// that a job reads in the ANSI code page (its second byte does not tell
// UTF-8), or nothing.
std::optional<std::string> CodeListEncodingNote(const std::string& bytes);

// The file a failed job stopped at, where its result tells: a failure to
// build a font is the file after the fontsBuilt fonts that were built.
std::optional<std::string> FileConcerned(std::int32_t result, const JobPlan& plan,
                                         std::size_t fontsBuilt);

#endif  // OUTPUT_PRINT_KXOP_SHARED_JOB_CHECK_H

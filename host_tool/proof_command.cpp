/*
 * Prints glyph files through copies, so that a job consumes those and not the user's own files.
 * RunProof checks the files and folders, stages the copies, puts their names into the job and only
 * then builds the description, which has to carry the new names. The StagedCopies object outlives
 * the run and deletes what is left when RunProof returns.
 */
#include "proof_command.h"

#include <windows.h>

#include <vector>

#include "console_text.h"
#include "host_files.h"
#include "input_folders.h"
#include "job_runner.h"
#include "output_print.h"
#include "proof_job.h"

namespace {

// Copies in the input directory, removed when the proof ends; a job that
// succeeds has already consumed some of them.
class StagedCopies {
 public:
  StagedCopies() = default;
  StagedCopies(const StagedCopies&) = delete;
  StagedCopies& operator=(const StagedCopies&) = delete;
  ~StagedCopies() {
    for (const std::wstring& path : paths_) DeleteFileW(path.c_str());
  }

  // The name of a new copy of path in the input directory, or nothing.
  std::optional<std::string> Add(const std::string& path) {
    const std::wstring folder = FromAnsi(kInputDirectory);
    // For a path without a separator, npos + 1 wraps to 0 and the whole path is the name.
    const std::string name =
        FreeName(path.substr(path.find_last_of("\\/") + 1),
                 [&](const std::string& n) { return IsFile(folder + FromAnsi(n)); });
    const std::wstring copy = folder + FromAnsi(name);
    // TRUE makes the copy fail if the name was taken after FreeName looked, so another's file is
    // neither overwritten nor recorded for deletion.
    if (!CopyFileW(FromAnsi(path).c_str(), copy.c_str(), TRUE)) return std::nullopt;
    paths_.push_back(copy);
    return name;
  }

 private:
  std::vector<std::wstring> paths_;
};

}  // namespace

int RunProof(const OutputPrint& dll, const KxopCommand& command) {
  const InputFolder files = {[](const std::string& path) { return IsFile(FromAnsi(path)); },
                             [](const std::string& path) { return ReadFileBytes(FromAnsi(path)); }};
  const std::string fault = ProofFilesFault(command, files);
  if (!fault.empty()) {
    Say(FromAnsi(fault));
    return kExitUsage;
  }
  if (const auto missing = MissingJobFolder()) {
    Say(*missing);
    return kExitFailed;
  }
  StagedCopies copies;
  ProofJob job = ProofJobFor(command);
  for (const auto& [path, name] : ProofInputsOf(command, job)) {
    const auto copy = copies.Add(path);
    if (!copy) {
      Say(L"cannot copy " + FromAnsi(path) + L" into " + FromAnsi(kInputDirectory));
      return kExitFailed;
    }
    *name = *copy;
  }
  return RunJobText(dll, ProofJobDescription(job), L"proof");
}

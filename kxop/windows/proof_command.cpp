/*
 * Proofs glyph files by staging copies in the input directory and running a job that names them.
 * The files are checked where they lie and the job folders are looked for before anything is
 * copied.
 */
#include "proof_command.h"

#include <windows.h>

#include <vector>

#include "console_text.h"
#include "host_files.h"
#include "job_runner.h"
#include "output_print.h"
#include "proof_job.h"
#include "staged_copies.h"
#include "vocabulary/default_directories.h"

namespace {

// The name of a new copy of path in the input directory, or nothing.
std::optional<std::string> AddCopy(StagedCopies& copies, const std::string& path) {
  const std::wstring folder = FromAnsi(kInputDirectory);
  // For a path without a separator find_last_of gives npos, and adding 1 wraps to 0, so the whole
  // path is the name.
  const std::string name =
      FreeName(path.substr(path.find_last_of("\\/") + 1),
               [&](const std::string& n) { return IsFile(folder + FromAnsi(n)); });
  if (!copies.Add(FromAnsi(path), folder + FromAnsi(name))) return std::nullopt;
  return name;
}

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
  // Lives until RunJobText has returned, since the job reads the copies.
  StagedCopies copies;
  for (const std::wstring& swept : copies.Swept())
    Say(L"removed " + swept.substr(swept.find_last_of(L'\\') + 1) +
        L", left in the input directory by a kxop that was stopped");
  ProofJob job = ProofJobFor(command);
  // Each name is filled in through its pointer, so the description can be made only after this
  // loop. Copying before the next name is chosen keeps two inputs of the same name apart.
  for (const auto& [path, name] : ProofInputsOf(command, job)) {
    const auto copy = AddCopy(copies, path);
    if (!copy) {
      Say(L"cannot copy " + FromAnsi(path) + L" into " + FromAnsi(kInputDirectory));
      return kExitFailed;
    }
    *name = *copy;
  }
  return RunJobText(dll, ProofJobDescription(job), L"proof");
}

/*
 * Plans a font proof as a list of jobs and runs them in order, stopping at the first that fails
 * and returning its status.
 */
#include "font_proof.h"

#include <vector>

#include "console_text.h"
#include "font_proof_plan.h"
#include "proof_command.h"
#include "proof_folder.h"
#include "proof_tools.h"

namespace {

int ProofOfFonts(const OutputPrint& dll, const KxopCommand& command) {
  // Lives until the last job has run, since the jobs are planned with its path.
  const ProofFolder folder;
  WindowsProofHost host;
  const std::vector<KxopCommand> jobs = PlanFontProof(command, folder.path(), CodesPerJob(), host);
  for (std::size_t number = 1; number <= jobs.size(); ++number) {
    if (jobs.size() > 1)
      Say(L"job " + std::to_wstring(number) + L" of " + std::to_wstring(jobs.size()));
    const int status = RunProof(dll, jobs[number - 1]);
    if (status != kExitSuccess) return status;
  }
  return kExitSuccess;
}

}  // namespace

int RunFontProof(const OutputPrint& dll, const KxopCommand& command) {
  try {
    return ProofOfFonts(dll, command);
  } catch (const ProofStop& stop) {
    // A ProofStop thrown while planning or running ends here as the exit status.
    return stop.status;
  }
}

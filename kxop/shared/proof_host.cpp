/*
 * Runs one tool through the host, passes on its messages line by line and turns every status but
 * success into a ProofStop.
 */
#include "proof_host.h"

#include <sstream>

#include "kxop_arguments.h"

std::string RunTool(ProofHost& host, ProofTool tool, const std::vector<std::string>& arguments,
                    const std::string& output) {
  const ProgramRun run = host.Run(tool, arguments);
  const std::string notWritten = output.empty() ? output : "; " + output + " not written";
  std::istringstream lines(run.err);
  for (std::string line; std::getline(lines, line);) {
    // rfind from position 0 matches only at the line's start.
    if (line.rfind("Try glyph_maker --help", 0) == 0) continue;
    if (!notWritten.empty()) {
      const std::size_t at = line.find(notWritten);
      if (at != std::string::npos) line.erase(at, notWritten.size());
    }
    host.Relay(line);
  }
  if (run.status == kExitUsage) host.Say(host.HelpHint());
  if (run.status == kExitSuccess) return run.out;
  // Anything but the tools' own statuses is a fault that ended them.
  if (run.status != kExitFailed && run.status != kExitUsage)
    host.Say(host.NameOf(tool) + " ended with a fault (status " + std::to_string(run.status) + ")");
  // A status such as 139 is said as a fault above and leaves here as kExitFailed; only a usage
  // error keeps its own status.
  throw ProofStop{run.status == kExitUsage ? kExitUsage : kExitFailed};
}

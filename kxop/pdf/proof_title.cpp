/*
 * Names a proof after its first job's first file: "lists/names part 2 of 3.txt" gives "names",
 * while a part suffix elsewhere in the name stays.
 */
#include "proof_title.h"

#include <filesystem>
#include <regex>

#include "font_proof_plan.h"

std::string ProofTitle(const std::vector<KxopCommand>& jobs) {
  if (jobs.empty() || jobs[0].files.empty()) return "proof";
  const std::string name = std::filesystem::path(jobs[0].files[0]).stem().string();
  return std::regex_replace(name, std::regex(" part \\d+ of \\d+$"), "");
}

std::string ProofPdfName(const std::string& title) { return WithUnsafeRunsBlank(title) + ".pdf"; }

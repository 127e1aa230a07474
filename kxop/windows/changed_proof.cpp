#include "changed_proof.h"

#include <functional>
#include <sstream>

#include "console_text.h"
#include "host_files.h"
#include "proof_command.h"
#include "proof_folder.h"
#include "proof_fonts.h"
#include "proof_tools.h"
#include "sheet_command.h"
#include "vocabulary/sheet_kinds.h"

namespace {

// The glyph file kxop changes wrote of one version ("old@NAME.vecx"), or
// nothing when that version has no outline among the glyphs.
std::string VersionGlyphs(const std::string& folder, const char* version) {
  const std::vector<std::wstring> found =
      FilesMatching(FromAnsi(folder), (FromAnsi(version) + L"@*.vecx").c_str());
  return found.empty() ? std::string() : folder + std::string(found[0].begin(), found[0].end());
}

// The text sheet of the lines of context kxop changes wrote into folder:
// its glyph files in the order context.txt names them, merged, each
// starting a line of its own.
KxopCommand ContextSheet(const KxopCommand& command, const std::string& folder) {
  const std::optional<std::string> listed = ReadFileBytes(FromAnsi(folder + "\\context.txt"));
  if (!listed) {
    Say(L"cannot read " + FromAnsi(folder) + L"\\context.txt");
    throw ProofStop{kExitFailed};
  }
  KxopCommand lines = command;
  lines.files.clear();
  std::istringstream names(*listed);
  for (std::string name; std::getline(names, name);)
    if (!name.empty()) lines.files.push_back(folder + "\\" + name);
  lines.kind = *ParseSheetKind("text");
  lines.newLine = true;
  lines.refFile.clear();
  lines.codesFile.clear();
  return lines;
}

int ChangedProof(const OutputPrint& dll, const KxopCommand& command) {
  const ProofFolder folder;
  const std::string& old = command.refFile;
  const std::string& now = command.files[0];
  std::string oldIndex = IsCollection(old) ? command.index : "0";
  std::vector<std::string> review = {"changes",
                                     old,
                                     now,
                                     "--out",
                                     folder.path() + "changed.txt",
                                     "--glyphs",
                                     folder.path() + "glyphs",
                                     "--sheet",
                                     folder.path() + "changes.sheet",
                                     "--index",
                                     command.index};
  for (std::size_t i = 0; i + 1 < command.changeOptions.size(); i += 2) {
    if (command.changeOptions[i] == "--old-index")
      oldIndex = command.changeOptions[i + 1];
    else
      review.insert(review.end(), {command.changeOptions[i], command.changeOptions[i + 1]});
  }
  review.insert(review.end(), {"--old-index", oldIndex});
  if (!command.codesFile.empty()) review.insert(review.end(), {"--codes", command.codesFile});
  const std::string context = folder.path() + "context";
  if (command.context) review.insert(review.end(), {"--context", context});
  if (!command.textFile.empty()) review.insert(review.end(), {"--text", command.textFile});
  // The summary, less the review's own files in the proof's folder; that
  // the lines are of only the first codes stays.
  std::istringstream lines(RunReview(review));
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("code list: ", 0) != 0 && line.rfind("glyph files: ", 0) != 0 &&
        line.rfind("sheet: ", 0) != 0 &&
        (line.rfind("context: ", 0) != 0 || line.rfind("context: only", 0) == 0))
      WriteText(stdout, FromProgram(line) + L"\n");
  const std::string sheet = folder.path() + "changes.sheet";
  if (!IsFile(FromAnsi(sheet))) {
    Say(L"no glyph changed from " + FromAnsi(old) + L" to " + FromAnsi(now) + L": nothing printed");
    return kExitSuccess;
  }
  const std::string glyphs = folder.path() + "glyphs\\";
  KxopCommand contrast = command;
  contrast.files = {VersionGlyphs(glyphs, "new")};
  contrast.refFile = VersionGlyphs(glyphs, "old");
  contrast.codesFile.clear();
  std::vector<std::function<int()>> jobs;
  if (contrast.files[0].empty() || contrast.refFile.empty())
    // A version with no outline among them cannot be built into a font the
    // printer driver takes: only kxop's sheet shows them.
    Say(L"one version has no outline among the glyphs that changed: no contrast sheet, only "
        L"kxop's sheet of them");
  else
    jobs.push_back([&] { return RunProof(dll, contrast); });
  jobs.push_back([&] { return PrintSheet(sheet); });
  if (command.context)
    jobs.push_back([&] { return RunProof(dll, ContextSheet(command, context)); });
  for (std::size_t job = 0; job < jobs.size(); ++job) {
    if (jobs.size() > 1)
      Say(L"job " + std::to_wstring(job + 1) + L" of " + std::to_wstring(jobs.size()));
    if (const int status = jobs[job](); status != kExitSuccess) return status;
  }
  return kExitSuccess;
}

}  // namespace

int RunChangedProof(const OutputPrint& dll, const KxopCommand& command) {
  try {
    return ChangedProof(dll, command);
  } catch (const ProofStop& stop) {
    return stop.status;
  }
}

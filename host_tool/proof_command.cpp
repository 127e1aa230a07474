#include "proof_command.h"

#include <windows.h>

#include <vector>

#include "code_lists/code_list_decoder.h"
#include "console_text.h"
#include "host_files.h"
#include "input_folders.h"
#include "job_runner.h"
#include "output_print.h"
#include "proof_job.h"
#include "staged_copies.h"

namespace {

// The name of a new copy of path in the input directory, or nothing.
std::optional<std::string> AddCopy(StagedCopies& copies, const std::string& path) {
  const std::wstring folder = FromAnsi(kInputDirectory);
  const std::string name =
      FreeName(path.substr(path.find_last_of("\\/") + 1),
               [&](const std::string& n) { return IsFile(folder + FromAnsi(n)); });
  if (!copies.Add(FromAnsi(path), folder + FromAnsi(name))) return std::nullopt;
  return name;
}

// What is wrong with the files of the command line, or nothing.
std::wstring FaultOfFiles(const KxopCommand& command) {
  for (const std::string& file : command.files) {
    if (!IsFile(FromAnsi(file))) return L"cannot find " + FromAnsi(file);
    if (KindOfInput(file) != InputKind::Glyph)
      return FromAnsi(file) +
             L" is no glyph file (.vec .vecx .bec .becx .vlb .blb); scripts/kxop proof makes "
             L"glyph files of fonts";
  }
  if (!command.refFile.empty()) {
    if (!IsFile(FromAnsi(command.refFile))) return L"cannot find " + FromAnsi(command.refFile);
    if (KindOfInput(command.refFile) == InputKind::Other)
      return FromAnsi(command.refFile) + L" is no reference font (.ttf .otf) or glyph file";
  }
  if (command.codesFile.empty()) return {};
  if (command.kind != BoldAndThin)
    return L"--codes FILE picks the codes of a bold-and-thin sheet; sheets of other kinds show "
           L"every code of their glyph files";
  const auto bytes = ReadFileBytes(FromAnsi(command.codesFile));
  if (!bytes) return L"cannot read " + FromAnsi(command.codesFile);
  std::vector<std::uint32_t> codes;
  if (DecodeCodeList(*bytes, codes) == 0)
    return FromAnsi(command.codesFile) + L" gives no codes (one hexadecimal code a line, or text)";
  return {};
}

}  // namespace

int RunProof(const OutputPrint& dll, const KxopCommand& command) {
  const std::wstring fault = FaultOfFiles(command);
  if (!fault.empty()) {
    Say(fault);
    return kExitUsage;
  }
  if (const auto missing = MissingJobFolder()) {
    Say(*missing);
    return kExitFailed;
  }
  StagedCopies copies;
  ProofJob job;
  job.kind = command.kind;
  job.copies = command.copies;
  job.firstPage = command.firstPage;
  job.lastPage = command.lastPage;
  job.landscape = command.landscape;
  job.size = command.size;
  // Each file to copy, and where its copy's name goes.
  job.printFiles.resize(command.files.size());
  std::vector<std::pair<std::string, std::string*>> inputs;
  for (std::size_t i = 0; i < command.files.size(); ++i)
    inputs.emplace_back(command.files[i], &job.printFiles[i]);
  if (!command.refFile.empty()) inputs.emplace_back(command.refFile, &job.refFile);
  if (!command.codesFile.empty()) inputs.emplace_back(command.codesFile, &job.codesFile);
  for (const auto& [path, name] : inputs) {
    const auto copy = AddCopy(copies, path);
    if (!copy) {
      Say(L"cannot copy " + FromAnsi(path) + L" into " + FromAnsi(kInputDirectory));
      return kExitFailed;
    }
    *name = *copy;
  }
  return RunJobText(dll, ProofJobDescription(job), L"proof");
}

/*
 * Turns a proof command into a job and the job into XML text. ProofJobFor copies the settings,
 * ProofInputsOf then pairs each source path with the job field for its copy's name, and
 * ProofJobDescription is to be called once those fields are filled. ProofFilesFault checks the
 * command's files by itself and needs no job.
 */
#include "proof_job.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <sstream>

#include "code_lines.h"
#include "code_lists/code_list_decoder.h"
#include "output_print.h"
#include "vocabulary/file_kinds.h"

ProofJob ProofJobFor(const KxopCommand& command) {
  ProofJob job;
  job.kind = command.kind;
  job.copies = command.copies;
  job.firstPage = command.firstPage;
  job.lastPage = command.lastPage;
  job.landscape = command.landscape;
  job.size = command.size;
  job.newLine = command.newLine;
  return job;
}

std::vector<ProofInput> ProofInputsOf(const KxopCommand& command, ProofJob& job) {
  // Sized before any pointer is taken: growing printFiles later would move its strings and leave
  // the name pointers dangling. For the same reason job must outlive the inputs and stay in place.
  job.printFiles.resize(command.files.size());
  std::vector<ProofInput> inputs;
  for (std::size_t i = 0; i < command.files.size(); ++i)
    inputs.push_back({command.files[i], &job.printFiles[i]});
  if (!command.refFile.empty()) inputs.push_back({command.refFile, &job.refFile});
  if (!command.codesFile.empty()) inputs.push_back({command.codesFile, &job.codesFile});
  return inputs;
}

std::string ProofJobDescription(const ProofJob& job) {
  boost::property_tree::ptree root;
  root.put("sampleType", job.kind);
  for (const char* size : {"fontSize1", "fontSize2", "fontSize3"}) root.put(size, job.size);
  root.put("startPage", job.firstPage);
  root.put("endPage", job.lastPage);
  root.put("copies", job.copies);
  root.put("landscapeMode", job.landscape ? "true" : "false");
  if (job.newLine) {
    root.put("merge", "true");
    root.put("newLine", "true");
  }
  if (!job.refFile.empty()) root.put("refFile", job.refFile);
  if (!job.codesFile.empty()) root.put("codesFile", job.codesFile);
  boost::property_tree::ptree& files = root.put_child("printFiles", {});
  // add appends another "file" each time, where put would overwrite the first.
  for (const std::string& name : job.printFiles) files.add("file", name);
  boost::property_tree::ptree document;
  document.put_child("root", root);
  std::ostringstream text;
  // put_child has copied root into document, so root had to be complete by then.
  boost::property_tree::write_xml(text, document);
  return text.str();
}

std::string FreeName(const std::string& name,
                     const std::function<bool(const std::string&)>& taken) {
  // Splits at the last dot: if "a.b.ttf" is taken, "a.b-2.ttf" is tried next, and a name without a
  // dot gets the number at its end. A dot in a folder's name would count too, so name should have
  // no folder part.
  const std::size_t dot = name.rfind('.');
  const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
  const std::string extension = dot == std::string::npos ? "" : name.substr(dot);
  std::string candidate = name;
  for (int n = 2; taken(candidate); ++n) candidate = stem + "-" + std::to_string(n) + extension;
  return candidate;
}

// Returns the first fault found, in the order print files, reference, code list.
std::string ProofFilesFault(const KxopCommand& command, const InputFolder& files) {
  for (const std::string& file : command.files) {
    if (!files.has(file)) return "cannot find " + file;
    if (!IsGlyphFile(KindOfFile(file)))
      return file + " is no glyph file (" + GlyphFileExtensions() +
             "); scripts/kxop proof makes glyph files of fonts";
  }
  if (!command.refFile.empty()) {
    if (!files.has(command.refFile)) return "cannot find " + command.refFile;
    const FileKind kind = KindOfFile(command.refFile);
    if (!IsGlyphFile(kind) && !IsFontFile(kind))
      return command.refFile + " is no reference font (" + FontFileExtensions() + ") or glyph file";
  }
  if (command.codesFile.empty()) return {};
  // Asked before the read, so a code list given for another kind is refused without being opened.
  if (command.kind != BoldAndThin)
    return "--codes FILE picks the codes of a bold-and-thin sheet; sheets of other kinds show "
           "every code of their glyph files";
  const auto bytes = files.read(command.codesFile);
  if (!bytes) return "cannot read " + command.codesFile;
  std::vector<std::uint32_t> codes;
  if (DecodeCodeList(*bytes, codes) == 0) return GivesNoCodes(command.codesFile);
  return {};
}

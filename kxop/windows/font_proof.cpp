#include "font_proof.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "codes_command.h"
#include "console_text.h"
#include "host_files.h"
#include "proof_command.h"
#include "proof_tools.h"
#include "sheets/code_list.h"
#include "vocabulary/sheet_kinds.h"

namespace {

using Codes = std::vector<std::uint32_t>;

// The most codes of one job; OUTPUT_PRINT_CODES_PER_JOB sets fewer, so that
// tests split small fonts.
std::size_t CodesPerJob() {
  const char* fewer = std::getenv("OUTPUT_PRINT_CODES_PER_JOB");
  const long asked = fewer != nullptr ? std::atol(fewer) : 0;
  return asked > 0 ? std::min(kIndexCodeCount, static_cast<std::size_t>(asked)) : kIndexCodeCount;
}

std::wstring Trimmed(std::wstring text) {
  const auto blank = [](wchar_t c) { return c == L' ' || c == L'.'; };
  while (!text.empty() && blank(text.back())) text.pop_back();
  std::size_t first = 0;
  while (first < text.size() && blank(text[first])) ++first;
  return text.substr(first);
}

// A name for a font's glyph files that says which font it is, as the printed
// header shows it: family and style (or instance) and the member of a
// collection, without what Windows names or the ANSI code page cannot hold.
std::string FontTitle(const std::string& family, const std::string& style, bool collection,
                      const std::string& index) {
  std::wstring words;
  for (const std::string& word : {family, style, collection ? "#" + index : std::string()})
    if (!word.empty()) words += (words.empty() ? L"" : L" ") + FromProgram(word);
  // A run of what a Windows name cannot hold becomes one blank.
  std::wstring safe;
  bool inRun = false;
  for (const wchar_t c : words) {
    const bool unsafe = c < 0x20 || std::wstring(L"\\/:*?\"<>|@").find(c) != std::wstring::npos;
    if (!unsafe)
      safe += c;
    else if (!inRun)
      safe += L' ';
    inRun = unsafe;
  }
  std::wstring held;
  for (const wchar_t c : Trimmed(safe))
    if (ToAnsi(std::wstring(1, c))) held += c;
  held = Trimmed(held).substr(0, 80);
  while (!held.empty() && (held.back() == L' ' || held.back() == L'.')) held.pop_back();
  return held.empty() ? "font" : *ToAnsi(held);
}

std::string BaseName(const std::string& path) { return path.substr(path.find_last_of("\\/") + 1); }

// One font of a proof: its path, member and instance, title and codes.
class ProofFont {
 public:
  ProofFont(const std::string& path, const std::string& index,
            const std::vector<std::string>& variation = {})
      : path_(path), collection_(IsCollection(path)) {
    const std::wstring wide = FromAnsi(path);
    if (!IsFile(wide)) {
      Say(GetFileAttributesW(wide.c_str()) == INVALID_FILE_ATTRIBUTES
              ? L"cannot find " + wide
              : wide + L" is no regular file");
      Say(L"try kxop --help");
      throw ProofStop{kExitUsage};
    }
    index_ = collection_ ? index : "0";
    if (collection_) selector_ = {"--index", index};
    selector_.insert(selector_.end(), variation.begin(), variation.end());
    std::map<std::string, std::string> described;
    std::istringstream lines(RunMaker(Arguments({"--describe"}, {"--", path})));
    for (std::string line; std::getline(lines, line);) {
      const std::size_t colon = line.find(": ");
      if (colon != std::string::npos) described[line.substr(0, colon)] = line.substr(colon + 2);
    }
    if (described["outlines"] == "none") {
      Say(wide + L" has bitmaps only, no outlines to proof");
      throw ProofStop{kExitFailed};
    }
    std::string chosen;
    for (std::size_t i = 1; i < variation.size(); i += 2)
      chosen += (chosen.empty() ? "" : " ") + variation[i];
    if (described["variable"] == "yes")
      Say(wide + L" is a variable font: printing the " +
          (!chosen.empty() ? L"instance " + FromAnsi(chosen)
                           : L"default instance " + FromProgram(described["style"]) +
                                 L" (others: " + FromProgram(described["instances"]) + L"; axes: " +
                                 FromProgram(described["axes"]) + L")"));
    title_ = FontTitle(described["family"], chosen.empty() ? described["style"] : chosen,
                       collection_, index_);
  }

  const std::string& path() const { return path_; }
  const std::string& index() const { return index_; }

  // The codes of the selection (all, ranges, or a list of codes) the font
  // maps, in order; the maker warns once of those it lacks.
  Codes Available(const std::string& ranges, const std::optional<Codes>& listed,
                  const std::string& folder) const {
    if (listed) {
      WriteCodes(folder + "asked.txt", *listed);
      return CodesIn(
          RunMaker(Arguments({"--list"}, {"--codes-file", folder + "asked.txt", "--", path_})));
    }
    return CodesIn(RunMaker(Arguments({"--list"}, {"--", path_, ranges})));
  }

  // A glyph file of these codes in folder, named after the font.
  std::string Make(const Codes& codes, const std::string& folder, const std::string& part) const {
    CreateDirectoryW(FromAnsi(folder).c_str(), nullptr);
    const std::string output = folder + title_ + part + ".vecx";
    const std::string codesFile = folder + ".codes.txt";
    WriteCodes(codesFile, codes);
    RunMaker(Arguments({}, {"--codes-file", codesFile, "--", path_, output}), output);
    DeleteFileW(FromAnsi(codesFile).c_str());
    Say(L"made " + FromAnsi(BaseName(output)) + L" from " + FromAnsi(path_) + L" (" +
        std::to_wstring(codes.size()) + L" codes)");
    return output;
  }

  Codes codes;

 private:
  std::vector<std::string> Arguments(std::vector<std::string> before,
                                     const std::vector<std::string>& after) const {
    before.insert(before.end(), selector_.begin(), selector_.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
  }

  std::string path_;
  bool collection_;
  std::string index_;
  std::vector<std::string> selector_;
  std::string title_;
};

// The codes a job would read from a code list file, as kxop codes prints them.
Codes FileCodes(const std::string& file) {
  const auto bytes = ReadFileBytes(FromAnsi(file));
  if (!bytes) {
    Say(L"cannot read " + FromAnsi(file));
    throw ProofStop{kExitUsage};
  }
  const std::string lines = CodeListLines(file, *bytes);
  if (lines.empty()) throw ProofStop{kExitFailed};
  return CodesIn(lines);
}

// The library sheet's hanzi (GB 2312) that the font maps; warns when some
// are missing and fails when none is there.
Codes RepertoireCodes(const ProofFont& font, const std::string& folder) {
  const std::string out = folder + "coverage";
  RunReview(
      {"coverage", font.path(), "--repertoire", "gb2312", "--out", out, "--index", font.index()});
  const auto codesIn = [&](const char* name) {
    const auto bytes = ReadFileBytes(FromAnsi(out + "\\" + name));
    return CodesIn(bytes ? *bytes : std::string());
  };
  const Codes codes = codesIn("mapped-gb2312.txt");
  const std::size_t total = codes.size() + codesIn("missing-gb2312.txt").size();
  const std::wstring name = FromAnsi(font.path());
  if (codes.empty()) {
    Say(name + L" maps none of the " + std::to_wstring(total) +
        L" hanzi of the library sheet (GB 2312): nothing to proof");
    throw ProofStop{kExitFailed};
  }
  if (codes.size() < total)
    Warn(name + L" maps " + std::to_wstring(codes.size()) + L" of the " + std::to_wstring(total) +
         L" hanzi of the library sheet (GB 2312); the other cells print empty");
  return codes;
}

int ProofOfFonts(const OutputPrint& dll, const KxopCommand& command) {
  const ProofFolder folder;
  const bool library = command.kind == *ParseSheetKind("library");
  std::optional<Codes> listed;
  const std::string ranges = command.codesFile.empty() ? "all" : command.codesFile;
  if (_stricmp(ranges.c_str(), "all") != 0 && IsFile(FromAnsi(ranges))) listed = FileCodes(ranges);
  std::vector<ProofFont> fonts;
  for (const std::string& file : command.files)
    if (IsProofFont(file)) fonts.emplace_back(file, command.index, command.variation);
  for (ProofFont& font : fonts)
    font.codes = library && !listed && ranges == "all"
                     ? RepertoireCodes(font, folder.path())
                     : font.Available(ranges, listed, folder.path());
  // Every code once, in the order of the first font that gives it.
  Codes order;
  std::set<std::uint32_t> seen;
  for (const ProofFont& font : fonts)
    for (const std::uint32_t code : font.codes)
      if (seen.insert(code).second) order.push_back(code);
  const std::size_t perJob = library ? order.size() : CodesPerJob();
  std::vector<Codes> parts;
  for (std::size_t first = 0; first < order.size(); first += perJob)
    parts.emplace_back(order.begin() + static_cast<long>(first),
                       order.begin() + static_cast<long>(std::min(order.size(), first + perJob)));
  std::optional<ProofFont> reference;
  std::set<std::uint32_t> referenceCodes;
  if (!command.refFile.empty() && IsProofFont(command.refFile)) {
    reference.emplace(command.refFile, command.index);
    const Codes all = reference->Available("all", std::nullopt, folder.path());
    referenceCodes.insert(all.begin(), all.end());
  }
  if (parts.size() > 1)
    Say(std::to_wstring(order.size()) + L" codes, more than one built font holds (" +
        std::to_wstring(perJob) + L"): " + std::to_wstring(parts.size()) + L" jobs of up to " +
        std::to_wstring(perJob) + L" codes each");
  std::vector<KxopCommand> jobs;
  for (std::size_t number = 1; number <= parts.size(); ++number) {
    const Codes& part = parts[number - 1];
    const std::string label =
        parts.size() > 1 ? " part " + std::to_string(number) + " of " + std::to_string(parts.size())
                         : "";
    const std::set<std::uint32_t> wanted(part.begin(), part.end());
    KxopCommand job = command;
    job.files.clear();
    job.codesFile.clear();
    std::size_t next = 0;
    for (const std::string& file : command.files) {
      if (!IsProofFont(file)) {
        job.files.push_back(file);
        continue;
      }
      const ProofFont& font = fonts[next++];
      Codes own;
      for (const std::uint32_t code : font.codes)
        if (wanted.count(code) != 0) own.push_back(code);
      if (!own.empty())
        job.files.push_back(
            font.Make(own, folder.path() + "job" + std::to_string(number) + "\\", label));
    }
    if (reference) {
      // Every reference is built from its glyphs, as a job builds a glyph
      // file: a font registered as it is reaches the printer driver whole,
      // and its faults on CFF outlines or an empty glyph table. Its cells of
      // codes it lacks print empty; one that lacks them all still needs a
      // glyph to be built.
      Codes own;
      for (const std::uint32_t code : part)
        if (referenceCodes.count(code) != 0) own.push_back(code);
      if (own.empty()) own.push_back(*referenceCodes.begin());
      job.refFile =
          reference->Make(own, folder.path() + "ref" + std::to_string(number) + "\\", label);
    }
    jobs.push_back(job);
  }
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
    return stop.status;
  }
}

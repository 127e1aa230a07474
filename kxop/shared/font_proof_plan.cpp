#include "font_proof_plan.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "code_lines.h"
#include "job_check.h"
#include "proof_fonts.h"
#include "sheets/code_list.h"
#include "vocabulary/sheet_kinds.h"

namespace {

using Codes = std::vector<std::uint32_t>;

bool Blank(char c) { return c == ' ' || c == '.'; }

std::string Trimmed(const std::string& text) {
  std::size_t first = 0;
  std::size_t end = text.size();
  while (first < end && Blank(text[first])) ++first;
  while (end > first && Blank(text[end - 1])) --end;
  return text.substr(first, end - first);
}

// The bytes of the UTF-8 character that starts at text[at].
std::size_t CharacterLength(const std::string& text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return std::min(length, text.size() - at);
}

// A name for a font's glyph files that says which font it is, as the printed
// header shows it: family and style (or instance) and the member of a
// collection (UTF-8), without what Windows names or the ANSI code page
// cannot hold.
std::string FontTitle(const std::vector<std::string>& words, ProofHost& host) {
  std::string joined;
  for (const std::string& word : words)
    if (!word.empty()) joined += (joined.empty() ? "" : " ") + word;
  const std::string safe = Trimmed(WithUnsafeRunsBlank(joined));
  std::string held;
  for (std::size_t at = 0; at < safe.size();) {
    const std::string character = safe.substr(at, CharacterLength(safe, at));
    if (host.Holds(character)) held += character;
    at += character.size();
  }
  held = Trimmed(held);
  std::size_t end = 0;
  for (std::size_t count = 0; end < held.size() && count < 80; ++count)
    end += CharacterLength(held, end);
  held = Trimmed(held.substr(0, end));
  return held.empty() ? "font" : held;
}

std::string BaseName(const std::string& path, char separator) {
  return path.substr(path.find_last_of(std::string("/") + separator) + 1);
}

// The hexadecimal codes of a text, one a word.
Codes CodesIn(const std::string& text) {
  std::istringstream words(text);
  Codes codes;
  for (std::string word; words >> word;)
    codes.push_back(static_cast<std::uint32_t>(std::stoul(word, nullptr, 16)));
  return codes;
}

// Writes codes one hexadecimal code a line, as the maker's --codes-file
// reads them.
void WriteCodes(ProofHost& host, const std::string& path, const Codes& codes) {
  if (!host.WriteFile(path, HexLines(codes))) {
    host.Say("cannot write " + host.PathText(path));
    throw ProofStop{kExitFailed};
  }
}

// One font of a proof: its path, member and instance, title and codes.
class ProofFont {
 public:
  ProofFont(ProofHost& host, const std::string& path, const std::string& index,
            const std::vector<std::string>& variation = {})
      : host_(host), path_(path), collection_(IsCollection(path)) {
    const PathKind kind = host.KindOf(path);
    if (kind != PathKind::Regular) {
      host.Say(kind == PathKind::Missing ? "cannot find " + Shown()
                                         : Shown() + " is no regular file");
      host.Say(host.HelpHint());
      throw ProofStop{kExitUsage};
    }
    index_ = collection_ ? index : "0";
    if (collection_) selector_ = {"--index", index};
    selector_.insert(selector_.end(), variation.begin(), variation.end());
    std::map<std::string, std::string> described;
    std::istringstream lines(Maker(Arguments({"--describe"}, {"--", path})));
    for (std::string line; std::getline(lines, line);) {
      const std::size_t colon = line.find(": ");
      if (colon != std::string::npos)
        described[line.substr(0, colon)] = host.ToolText(line.substr(colon + 2));
    }
    if (described["outlines"] == "none") {
      host.Say(Shown() + " has bitmaps only, no outlines to proof");
      throw ProofStop{kExitFailed};
    }
    std::string chosen;
    for (std::size_t i = 1; i < variation.size(); i += 2)
      chosen += (chosen.empty() ? "" : " ") + variation[i];
    if (described["variable"] == "yes")
      host.Say(Shown() + " is a variable font: printing the " +
               (!chosen.empty() ? "instance " + host.PathText(chosen)
                                : "default instance " + described["style"] +
                                      " (others: " + described["instances"] +
                                      "; axes: " + described["axes"] + ")"));
    title_ = host.FileName(
        FontTitle({described["family"], chosen.empty() ? described["style"] : host.ToolText(chosen),
                   collection_ ? "#" + index_ : std::string()},
                  host));
  }

  const std::string& path() const { return path_; }
  const std::string& index() const { return index_; }
  // The path as UTF-8, for messages.
  std::string Shown() const { return host_.PathText(path_); }

  // The codes of the selection (all, ranges, or a list of codes) the font
  // maps, in order; the maker warns once of those it lacks.
  Codes Available(const std::string& ranges, const std::optional<Codes>& listed,
                  const std::string& folder) const {
    if (listed) {
      WriteCodes(host_, folder + "asked.txt", *listed);
      return CodesIn(
          Maker(Arguments({"--list"}, {"--codes-file", folder + "asked.txt", "--", path_})));
    }
    return CodesIn(Maker(Arguments({"--list"}, {"--", path_, ranges})));
  }

  // A glyph file of these codes in folder, named after the font.
  std::string Make(const Codes& codes, const std::string& codesFile, const std::string& folder,
                   const std::string& part) const {
    host_.MakeFolder(folder);
    const std::string output = folder + title_ + part + ".vecx";
    WriteCodes(host_, codesFile, codes);
    Maker(Arguments({}, {"--codes-file", codesFile, "--", path_, output}), output);
    host_.Say("made " + host_.PathText(BaseName(output, host_.Separator())) + " from " + Shown() +
              " (" + std::to_string(codes.size()) + " codes)");
    return output;
  }

  Codes codes;

 private:
  std::string Maker(const std::vector<std::string>& arguments,
                    const std::string& output = {}) const {
    return RunTool(host_, ProofTool::GlyphMaker, arguments, output);
  }

  std::vector<std::string> Arguments(std::vector<std::string> before,
                                     const std::vector<std::string>& after) const {
    before.insert(before.end(), selector_.begin(), selector_.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
  }

  ProofHost& host_;
  std::string path_;
  bool collection_;
  std::string index_;
  std::vector<std::string> selector_;
  std::string title_;
};

// The codes a job would read from a code list file, as kxop codes prints them.
Codes FileCodes(ProofHost& host, const std::string& file) {
  std::string bytes;
  if (!host.ReadFile(file, bytes)) {
    host.Say("cannot read " + host.PathText(file));
    throw ProofStop{kExitUsage};
  }
  if (const auto note = CodeListEncodingNote(bytes))
    host.Say("warning: " + host.PathText(file) + ": " + *note);
  const std::string lines = CodeLines(bytes);
  if (lines.empty()) {
    host.Say(GivesNoCodes(host.PathText(file)));
    throw ProofStop{kExitFailed};
  }
  return CodesIn(lines);
}

// The library sheet's hanzi (GB 2312) that the font maps; warns when some
// are missing and fails when none is there.
Codes RepertoireCodes(ProofHost& host, const ProofFont& font, const std::string& folder) {
  const std::string out = folder + "coverage";
  RunTool(
      host, ProofTool::Review,
      {"coverage", font.path(), "--repertoire", "gb2312", "--out", out, "--index", font.index()});
  const auto codesIn = [&](const char* name) {
    std::string bytes;
    return host.ReadFile(out + host.Separator() + name, bytes) ? CodesIn(bytes) : Codes();
  };
  const Codes codes = codesIn("mapped-gb2312.txt");
  const std::size_t total = codes.size() + codesIn("missing-gb2312.txt").size();
  if (codes.empty()) {
    host.Say(font.Shown() + " maps none of the " + std::to_string(total) +
             " hanzi of the library sheet (GB 2312): nothing to proof");
    throw ProofStop{kExitFailed};
  }
  if (codes.size() < total)
    host.Say("warning: " + font.Shown() + " maps " + std::to_string(codes.size()) + " of the " +
             std::to_string(total) +
             " hanzi of the library sheet (GB 2312); the other cells print empty");
  return codes;
}

bool IsAll(std::string ranges) {
  std::transform(ranges.begin(), ranges.end(), ranges.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ranges == "all";
}

// The codes of a part that this set holds, in the part's order.
Codes Held(const Codes& codes, const std::set<std::uint32_t>& wanted) {
  Codes own;
  for (const std::uint32_t code : codes)
    if (wanted.count(code) != 0) own.push_back(code);
  return own;
}

}  // namespace

std::string WithUnsafeRunsBlank(const std::string& name) {
  std::string safe;
  bool inRun = false;
  for (const char c : name) {
    const bool unsafe = static_cast<unsigned char>(c) < 0x20 ||
                        std::string("\\/:*?\"<>|@").find(c) != std::string::npos;
    if (!unsafe)
      safe += c;
    else if (!inRun)
      safe += ' ';
    inRun = unsafe;
  }
  return safe;
}

std::size_t CodesPerJob() {
  const char* fewer = std::getenv("OUTPUT_PRINT_CODES_PER_JOB");
  const long asked = fewer != nullptr ? std::atol(fewer) : 0;
  return asked > 0 ? std::min(kIndexCodeCount, static_cast<std::size_t>(asked)) : kIndexCodeCount;
}

std::vector<KxopCommand> PlanFontProof(const KxopCommand& command, const std::string& folder,
                                       std::size_t codesPerJob, ProofHost& host) {
  const bool library = command.kind == *ParseSheetKind("library");
  std::optional<Codes> listed;
  const std::string ranges = command.codesFile.empty() ? "all" : command.codesFile;
  if (!IsAll(ranges) && host.KindOf(ranges) == PathKind::Regular) listed = FileCodes(host, ranges);
  std::vector<ProofFont> fonts;
  for (const std::string& file : command.files)
    if (IsProofFont(file)) fonts.emplace_back(host, file, command.index, command.variation);
  for (ProofFont& font : fonts)
    font.codes = library && !listed && ranges == "all" ? RepertoireCodes(host, font, folder)
                                                       : font.Available(ranges, listed, folder);
  // Every code once, in the order of the first font that gives it.
  Codes order;
  std::set<std::uint32_t> seen;
  for (const ProofFont& font : fonts)
    for (const std::uint32_t code : font.codes)
      if (seen.insert(code).second) order.push_back(code);
  const std::size_t perJob = library ? order.size() : codesPerJob;
  std::vector<Codes> parts;
  for (std::size_t first = 0; first < order.size(); first += perJob)
    parts.emplace_back(order.begin() + static_cast<long>(first),
                       order.begin() + static_cast<long>(std::min(order.size(), first + perJob)));
  std::optional<ProofFont> reference;
  std::set<std::uint32_t> referenceCodes;
  if (!command.refFile.empty() && IsProofFont(command.refFile)) {
    reference.emplace(host, command.refFile, command.index);
    const Codes all = reference->Available("all", std::nullopt, folder);
    referenceCodes.insert(all.begin(), all.end());
  }
  if (parts.size() > 1)
    host.Say(std::to_string(order.size()) + " codes, more than one built font holds (" +
             std::to_string(perJob) + "): " + std::to_string(parts.size()) + " jobs of up to " +
             std::to_string(perJob) + " codes each");
  const std::string codesFile = folder + ".codes.txt";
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
      const Codes own = Held(font.codes, wanted);
      if (!own.empty())
        job.files.push_back(font.Make(
            own, codesFile, folder + "job" + std::to_string(number) + host.Separator(), label));
    }
    if (reference) {
      // Every reference is built from its glyphs, as a job builds a glyph
      // file: a font registered as it is reaches the printer driver whole,
      // and its faults on CFF outlines or an empty glyph table. Its cells of
      // codes it lacks print empty; one that lacks them all still needs a
      // glyph to be built.
      Codes own = Held(part, referenceCodes);
      if (own.empty() && !referenceCodes.empty()) own.push_back(*referenceCodes.begin());
      job.refFile = reference->Make(
          own, codesFile, folder + "ref" + std::to_string(number) + host.Separator(), label);
    }
    jobs.push_back(job);
  }
  return jobs;
}

/*
 * Checks a job description before it is run and predicts which files the job will build fonts
 * from. The text passes gates for size, XML faults, parsing, depth and document element, and the
 * first one that fails ends the check with its error. Checker then walks the tree under root and
 * gathers errors and warnings side by side, so one run reports several problems. The plan it fills
 * is later read by FileConcerned, which turns a failed job's result and its count of built fonts
 * back into a file name.
 */
#include "job_check.h"

#include <algorithm>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <sstream>

#include "code_lists/code_list_decoder.h"
#include "code_lists/utf8_decoder.h"
#include "input_folders.h"
#include "output_print.h"
#include "output_print_results.h"
#include "params/param_limits.h"
#include "params/sample_params_reader.h"
#include "params/tree_depth.h"
#include "sheet_kinds.h"
#include "xml_fault.h"

namespace {

using boost::property_tree::ptree;

// The job's own limits (docs/job-description.md); past them it refuses the
// description.
constexpr std::size_t kMaxBytes = 1 << 20;
constexpr std::size_t kMaxDepth = 64;

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// Each sample parameter key, and whether two records agree on its field.
struct ParamKey {
  // A dotted key is a path in the tree: "boxData.width" is the width element inside boxData.
  const char* key;
  bool (*same)(const SampleParams&, const SampleParams&);
};

// The field is a template argument, so each instance is a plain function that fits the pointer in
// ParamKey without capturing anything.
template <typename T, T SampleParams::*Field>
bool Same(const SampleParams& a, const SampleParams& b) {
  return a.*Field == b.*Field;
}

// The table serves two checks: CheckParams tests the value of each key, and CheckKeys takes a key
// found neither here nor in kJobKeys for unknown. A new parameter therefore needs a row here and a
// change in Shifted.
const ParamKey kParamKeys[] = {
    {"sampleType", Same<std::int32_t, &SampleParams::sampleType>},
    {"fontName", Same<std::string, &SampleParams::fontName>},
    {"refFontName", Same<std::string, &SampleParams::refFontName>},
    {"startPage", Same<std::int32_t, &SampleParams::startPage>},
    {"endPage", Same<std::int32_t, &SampleParams::endPage>},
    {"fontSize1", Same<std::int32_t, &SampleParams::fontSize1>},
    {"fontSize2", Same<std::int32_t, &SampleParams::fontSize2>},
    {"fontSize3", Same<std::int32_t, &SampleParams::fontSize3>},
    {"boxData.centerX",
     [](const SampleParams& a, const SampleParams& b) {
       return a.boxData.centerX == b.boxData.centerX;
     }},
    {"boxData.centerY",
     [](const SampleParams& a, const SampleParams& b) {
       return a.boxData.centerY == b.boxData.centerY;
     }},
    {"boxData.width", [](const SampleParams& a,
                         const SampleParams& b) { return a.boxData.width == b.boxData.width; }},
    {"boxData.height", [](const SampleParams& a,
                          const SampleParams& b) { return a.boxData.height == b.boxData.height; }},
    {"upem", Same<std::int32_t, &SampleParams::upem>},
    {"xFactor", Same<double, &SampleParams::xFactor>},
    {"yFactor", Same<double, &SampleParams::yFactor>},
    {"libraryType", Same<std::int32_t, &SampleParams::libraryType>},
    {"merge", Same<bool, &SampleParams::merge>},
    {"newLine", Same<bool, &SampleParams::newLine>},
    {"rowSpacingFactor", Same<double, &SampleParams::rowSpacingFactor>},
    {"copies", Same<std::int32_t, &SampleParams::copies>},
    {"landscapeMode", Same<bool, &SampleParams::landscapeMode>},
    {"realCode", Same<bool, &SampleParams::realCode>},
};

// A record that differs from the defaults in every field.
SampleParams Shifted() {
  // A field left at its default here would agree in both records of CheckParams even when its text
  // does not convert, and the warning for it would be lost.
  SampleParams p;
  p.sampleType += 1;
  p.fontName += "x";
  p.refFontName += "x";
  p.startPage += 1;
  p.endPage += 1;
  p.fontSize1 += 1;
  p.fontSize2 += 1;
  p.fontSize3 += 1;
  p.boxData.centerX += 1;
  p.boxData.centerY += 1;
  p.boxData.width += 1;
  p.boxData.height += 1;
  p.upem += 1;
  p.xFactor += 1;
  p.yFactor += 1;
  p.libraryType += 1;
  p.merge = !p.merge;
  p.newLine = !p.newLine;
  p.rowSpacingFactor += 1;
  p.copies += 1;
  p.landscapeMode = !p.landscapeMode;
  p.realCode = !p.realCode;
  return p;
}

// The job's own keys and the kind that reads each (-1: every kind).
struct JobKey {
  const char* key;
  std::int32_t kind;
};
constexpr JobKey kJobKeys[] = {
    {"printFiles", -1},
    {"refFile", -1},
    {"compFile", -1},
    {"codesFile", BoldAndThin},
    {"refExFiles", Contrast},
    {"printCharCount", MultiContrast},
    {"printFontNames", MultiContrast},
};

// These are the names under which Boost's XML reader stores comments and attributes as children,
// next to the real elements.
bool IsMarkup(const std::string& key) { return key == "<xmlcomment>" || key == "<xmlattr>"; }

class Checker {
 public:
  // get_child throws when there is no root, so the caller checks the document element first. The
  // tree, the folder and the result are held by reference and must outlive the Checker.
  Checker(const ptree& tree, const InputFolder& input, JobCheck& check)
      : root_(tree.get_child("root")), input_(input), check_(check) {}

  void Run() {
    // The order matters: CheckParams sets params_, whose sampleType the next two steps read, and
    // CheckFiles fills the file lists that PlanBuilds copies into the plan.
    CheckParams();
    CheckKeys();
    CheckFiles();
    PlanBuilds();
  }

 private:
  void Warn(const std::string& message) { check_.warnings.push_back(message); }
  void Error(const std::string& message) { check_.errors.push_back(message); }

  // A missing list and an empty one both give no entries, so a caller that must tell them apart
  // looks the key up itself. With wholeList, comments and attributes stay in as entries, with a
  // warning; without it they only cause the warning.
  std::vector<std::string> Entries(const char* key, bool wholeList) {
    std::vector<std::string> entries;
    const auto list = root_.get_child_optional(key);
    if (!list) return entries;
    for (const auto& [name, child] : *list) {
      if (IsMarkup(name))
        Warn(std::string("a comment or attribute in root.") + key +
             " becomes an entry of the list: " + Quoted(child.data()));
      if (wholeList || !IsMarkup(name)) entries.push_back(child.data());
    }
    return entries;
  }

  void CheckParams() {
    // The same tree is read over two records that start out different in each field. A value that
    // converts overwrites both and makes them equal; one that does not leaves each at its start.
    // With a default of 10, a fontSize1 of "abc" leaves 10 and 11, while "12" gives 12 in both.
    ptree document;
    document.add_child("root", root_);
    SampleParams read;
    SampleParams shifted = Shifted();
    SampleParamsFromTree(read, document);
    SampleParamsFromTree(shifted, document);
    for (const ParamKey& param : kParamKeys) {
      const auto text = root_.get_optional<std::string>(param.key);
      // An absent key also leaves the two records different, so only a key that is present is
      // reported.
      if (text && !param.same(read, shifted))
        Warn("root." + std::string(param.key) + ": " + Quoted(*text) +
             " does not convert; the job keeps the default");
    }
    params_ = read;
    check_.plan.kind = read.sampleType;
    // MultiContrast counts as not merging whatever the merge flag says, so PlanBuilds lists its
    // print files one by one.
    check_.plan.merges = read.merge && read.sampleType != MultiContrast;
    if (FindSheetKind(read.sampleType) == nullptr)
      Error("root.sampleType " + std::to_string(read.sampleType) + " names no kind (" +
            SheetKindList() + ")");
    if (read.copies < 1)
      Error("root.copies is " + std::to_string(read.copies) + ": nothing would be printed");
    if (read.copies > kMaxCopies)
      Error("root.copies is " + std::to_string(read.copies) + ": a job prints at most " +
            std::to_string(kMaxCopies) + " copies and refuses more with 42");
    if (read.startPage > read.endPage)
      Error("root.startPage " + std::to_string(read.startPage) + " is after root.endPage " +
            std::to_string(read.endPage) + ": nothing would be printed");
  }

  void CheckKeys() {
    for (const auto& entry : root_) {
      const std::string& key = entry.first;
      if (IsMarkup(key)) continue;
      const bool param = std::any_of(std::begin(kParamKeys), std::end(kParamKeys),
                                     [&](const ParamKey& p) { return key == p.key; });
      const auto job = std::find_if(std::begin(kJobKeys), std::end(kJobKeys),
                                    [&](const JobKey& k) { return key == k.key; });
      // The table holds the parts of boxData under dotted keys, which the bare key does not match,
      // so its children are compared by name here.
      if (key == "boxData") {
        for (const auto& [part, unused] : entry.second)
          if (!IsMarkup(part) && part != "centerX" && part != "centerY" && part != "width" &&
              part != "height")
            Warn("unknown key root.boxData." + part + " (ignored)");
      } else if (job != std::end(kJobKeys)) {
        // A kind of -1 passes for every job. Any other kind in kJobKeys must be one that
        // FindSheetKind knows, since its result is used without a test.
        if (job->kind >= 0 && job->kind != params_.sampleType)
          Warn("root." + key + " is read for kind " + std::to_string(job->kind) + " (" +
               FindSheetKind(job->kind)->name + ") only; this job is of kind " +
               std::to_string(params_.sampleType) + " (ignored)");
      } else if (!param) {
        Warn("unknown key root." + key + " (ignored)");
      }
    }
  }

  // A file the job needs; false, with the error, when it is not there.
  bool Need(const std::string& key, const std::string& name) {
    if (!IsPlainName(name)) {
      Error(key + " names " + Quoted(name) +
            ", which is no plain file name of the input directory");
      return false;
    }
    if (!input_.has(name)) {
      Error(key + " names " + name + ", which is not in the input directory " + kInputDirectory);
      return false;
    }
    return true;
  }

  void CheckFiles() {
    const std::vector<std::string> printFiles = Entries("printFiles", true);
    if (!root_.get_child_optional("printFiles"))
      Error("no root.printFiles: the job names no glyph file to print");
    else if (printFiles.empty())
      Error("root.printFiles is empty: nothing would be printed");
    for (const std::string& name : printFiles)
      if (Need("root.printFiles", name) && KindOfInput(name) != InputKind::Glyph)
        Error("root.printFiles names " + name +
              ", which is no glyph or library file (.vec .vecx .bec .becx .vlb .blb)");
    for (const char* key : {"refFile", "compFile"}) {
      const std::string name = root_.get<std::string>(key, "");
      if (!name.empty()) Need(std::string("root.") + key, name);
    }
    // For other kinds refExFiles_ stays empty, so those files are neither looked for here nor
    // added to the plan.
    if (params_.sampleType == Contrast) refExFiles_ = Entries("refExFiles", true);
    for (const std::string& name : refExFiles_) Need("root.refExFiles", name);
    if (params_.sampleType == BoldAndThin) CheckCodesFile();
    printFiles_ = printFiles;
  }

  void CheckCodesFile() {
    const std::string name = root_.get<std::string>("codesFile", "");
    if (name.empty()) return;
    // A name with a folder in it is not read and is treated like a missing file. Both give a
    // warning and not an error, because the job can still print the codes of each glyph file.
    const auto bytes = IsPlainName(name) ? input_.read(name) : std::nullopt;
    if (!bytes) {
      Warn("root.codesFile names " + name + ", which is not in the input directory " +
           kInputDirectory + ": the job prints the codes of each glyph file");
      return;
    }
    if (const auto note = CodeListEncodingNote(*bytes))
      Warn("root.codesFile " + name + ": " + *note);
    std::vector<std::uint32_t> codes;
    if (DecodeCodeList(*bytes, codes) == 0)
      Warn("root.codesFile " + name +
           " gives no codes: the job prints the codes of each glyph file");
  }

  void PlanBuilds() {
    // The order must be that in which the job builds its fonts, because FileConcerned uses the
    // number built as an index. A refFile that is already a font needs no build and is left out,
    // as are the print files of a merging job. With refFile a.vec and print files b.vec and c.vec,
    // the list is a, b, c, or just a when merging.
    std::vector<std::string>& sources = check_.plan.fontSources;
    const std::string refFile = root_.get<std::string>("refFile", "");
    if (!refFile.empty() && KindOfInput(refFile) != InputKind::Font) sources.push_back(refFile);
    sources.insert(sources.end(), refExFiles_.begin(), refExFiles_.end());
    if (!check_.plan.merges) sources.insert(sources.end(), printFiles_.begin(), printFiles_.end());
  }

  const ptree& root_;
  const InputFolder& input_;
  JobCheck& check_;
  SampleParams params_;
  std::vector<std::string> printFiles_;
  std::vector<std::string> refExFiles_;  // kind 2 only
};

}  // namespace

JobCheck CheckJobDescription(const std::string& text, const InputFolder& input) {
  JobCheck check;
  // A text of exactly 1048576 bytes still passes. XmlFault runs only on a text within the limit.
  if (text.size() > kMaxBytes)
    check.errors.push_back("the description has " + std::to_string(text.size()) +
                           " bytes, more than the " + std::to_string(kMaxBytes) + " a job takes");
  else if (const auto fault = XmlFault(text))
    check.errors.push_back(*fault);
  if (!check.errors.empty()) return check;

  ptree tree;
  try {
    std::istringstream stream(text);
    boost::property_tree::read_xml(stream, tree);
  } catch (const boost::property_tree::ptree_error& error) {
    check.errors.push_back(std::string("not well-formed XML: ") + error.what());
    return check;
  }
  if (TreeDepth(tree) > kMaxDepth) {
    check.errors.push_back("the description nests deeper than the " + std::to_string(kMaxDepth) +
                           " levels a job takes");
    return check;
  }
  // Comments ahead of the document element are nodes of the tree too, so the first node that is
  // not markup is the one to test.
  const auto first = std::find_if(tree.begin(), tree.end(),
                                  [](const auto& node) { return !IsMarkup(node.first); });
  if (first == tree.end() || first->first != "root") {
    check.errors.push_back(
        "the document element is " +
        (first == tree.end() ? std::string("missing") : "<" + first->first + ">") + ", not <root>");
    return check;
  }
  Checker(tree, input, check).Run();
  return check;
}

std::optional<std::string> CodeListEncodingNote(const std::string& bytes) {
  const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  const bool signedOrTold =
      bytes.size() > 1 &&
      CodeListEncodingOf(static_cast<unsigned char>(bytes[0]),
                         static_cast<unsigned char>(bytes[1])) != CodeListEncoding::Ansi;
  // Plain ASCII reads the same in both encodings, and a text whose first two bytes settle the
  // encoding is not read as ANSI, so neither needs the note.
  if (ascii || signedOrTold) return std::nullopt;
  // Only text that decodes cleanly is reported. The bytes E4 B8 AD are one valid UTF-8 character
  // and give the note; the GBK bytes D6 D0 are not valid UTF-8, yield U+FFFD and give none.
  const std::u32string decoded = DecodeUtf8(bytes);
  if (decoded.find(U'\xFFFD') != std::u32string::npos) return std::nullopt;  // not UTF-8
  return std::string(
      "UTF-8 without a signature, which a job reads as ANSI (GBK) text; save it with a "
      "signature (BOM)");
}

std::optional<std::string> FileConcerned(std::int32_t result, const JobPlan& plan,
                                         std::size_t fontsBuilt) {
  constexpr ResultCode kBuildFailures[] = {
      kBadArgument,
      kFileNotFound,
      kReadFileFailed,
      kFileDataError,
      kPrintFileNotUploaded,
      kGlyphForgeFunctionMissing,
      kLibraryConversionFailed,
      kRenumberFailed,
      kFontNameFailed,
      kUnsupportedFileFormat,
      kFontConversionFailed,
  };
  // Only results that can come from building a font point to a source file; for any other result
  // no file is named.
  if (std::find(std::begin(kBuildFailures), std::end(kBuildFailures), result) ==
      std::end(kBuildFailures))
    return std::nullopt;
  // The fonts built so far take the first places in the list, so the next entry is the one that
  // failed: with sources a, b, c and one font built, it is b. Once all are built, no source is
  // left to name.
  if (fontsBuilt >= plan.fontSources.size()) return std::nullopt;
  return plan.fontSources[fontsBuilt];
}

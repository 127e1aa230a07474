/*
 * Checks the text of a job description before the job runs and works out which files it will build
 * fonts from. CheckJobDescription tests the text as a whole first (size, XML faults, depth, root
 * element) and returns at the first failure, so Checker only gets a bounded tree that has a root.
 * Checker then gathers errors and warnings without stopping, all in the one JobCheck that is
 * returned. Its steps depend on their order, as later ones read what earlier ones store.
 * FileConcerned uses the finished plan to turn a result code and a count of built fonts into a
 * file name.
 */
#include "job_check.h"

#include <algorithm>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <sstream>

#include "code_lists/code_list_decoder.h"
#include "code_lists/utf8_decoder.h"
#include "output_print.h"
#include "output_print_results.h"
#include "params/sample_params_reader.h"
#include "params/tree_depth.h"
#include "vocabulary/default_directories.h"
#include "vocabulary/description_limits.h"
#include "vocabulary/file_kinds.h"
#include "vocabulary/font_build_order.h"
#include "vocabulary/job_keys.h"
#include "vocabulary/sheet_kinds.h"
#include "xml_fault.h"

namespace {

using boost::property_tree::ptree;

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// A record that differs from the defaults in every field.
template <typename T>
T Shifted(T value) {
  // One more is enough to differ from a default number. A bool needs its own overload, as true + 1
  // would convert back to true.
  return value + 1;
}
bool Shifted(bool value) { return !value; }
std::string Shifted(const std::string& value) { return value + "x"; }

SampleParams ShiftedParams() {
  SampleParams p;
// Each row of the included table becomes one assignment, so a parameter added there is shifted
// here without a change to this function.
#define OUTPUT_PRINT_PARAM(field, form) p.field = Shifted(p.field);
#include "vocabulary/param_key_rows.h"
#undef OUTPUT_PRINT_PARAM
  return p;
}

// A name a job may use: not empty, no folder in it.
bool IsPlainName(const std::string& name) {
  // Neither sub/a nor C:a passes. The names . and .. hold none of the refused characters, so they
  // are tested on their own.
  return !name.empty() && name.find_first_of("\\/:") == std::string::npos && name != "." &&
         name != "..";
}

// read_xml stores comments and attributes as child nodes under these two keys, so loops over a
// tree must tell them from elements.
bool IsMarkup(const std::string& key) { return key == "<xmlcomment>" || key == "<xmlattr>"; }

class Checker {
 public:
  // get_child throws when there is no root, so the caller has to test for it first. Tree, folder
  // and result are held by reference and must outlive the Checker.
  Checker(const ptree& tree, const InputFolder& input, JobCheck& check)
      : root_(tree.get_child("root")), input_(input), check_(check) {}

  void Run() {
    // This goes first because the key and file checks compare with params_.sampleType. PlanBuilds
    // goes last because it reads the lists that CheckFiles stores.
    CheckParams();
    CheckKeys();
    CheckFiles();
    PlanBuilds();
  }

 private:
  void Warn(const std::string& message) { check_.warnings.push_back(message); }
  void Error(const std::string& message) { check_.errors.push_back(message); }

  std::vector<std::string> Entries(const char* key, bool wholeList) {
    std::vector<std::string> entries;
    const auto list = root_.get_child_optional(key);
    // A missing list and an empty one give the same result, so a caller that must tell them apart
    // looks for the key itself.
    if (!list) return entries;
    for (const auto& [name, child] : *list) {
      // An attribute node keeps its values in children and has no text of its own, so it becomes
      // the entry '', which Need then refuses as a name.
      if (IsMarkup(name))
        Warn(std::string("a comment or attribute in root.") + key +
             " becomes an entry of the list: " + Quoted(child.data()));
      if (wholeList || !IsMarkup(name)) entries.push_back(child.data());
    }
    return entries;
  }

  void CheckParams() {
    ptree document;
    // The reader takes a whole document, so a copy of the root's content is put back under a root
    // key.
    document.add_child("root", root_);
    SampleParams read;
    SampleParams shifted = ShiftedParams();
    SampleParamsFromTree(read, document);
    // Take a number that defaults to 1 and so is 2 in the shifted record: the text 7 makes both 7,
    // while abc leaves 1 and 2, which the comparison below finds apart.
    SampleParamsFromTree(shifted, document);
#define OUTPUT_PRINT_PARAM(field, form) WarnUnconverted(#field, read.field != shifted.field);
#include "vocabulary/param_key_rows.h"
#undef OUTPUT_PRINT_PARAM
    params_ = read;
    check_.plan.kind = read.sampleType;
    check_.plan.merges = MergesPrintFiles(read.sampleType, read.merge);
    // An unknown kind does not end the check; the keys and files are still looked at, so one run
    // reports their faults too.
    if (FindSheetKind(read.sampleType) == nullptr)
      Error("root.sampleType " + std::to_string(read.sampleType) + " names no kind (" +
            SheetKindList() + ")");
    if (read.copies < 1)
      Error("root.copies is " + std::to_string(read.copies) + ": nothing would be printed");
    if (read.copies > kMaxCopies)
      Error("root.copies is " + std::to_string(read.copies) + ": a job prints at most " +
            std::to_string(kMaxCopies) + " copies and refuses more with " +
            std::to_string(kBadData));
    // Equal pages pass: 3 to 3 is a range of one page.
    if (read.startPage > read.endPage)
      Error("root.startPage " + std::to_string(read.startPage) + " is after root.endPage " +
            std::to_string(read.endPage) + ": nothing would be printed");
  }

  // A key whose text converts sets its field of both records alike; one
  // that does not leaves them as they were, apart.
  void WarnUnconverted(const char* key, bool apart) {
    // An absent key leaves the two records apart as well, so a warning is due only when the
    // description holds a text for it.
    const auto text = root_.get_optional<std::string>(key);
    if (text && apart)
      Warn("root." + std::string(key) + ": " + Quoted(*text) +
           " does not convert; the job keeps the default");
  }

  void CheckKeys() {
    for (const auto& entry : root_) {
      const std::string& key = entry.first;
      if (IsMarkup(key) || IsParamKey(key)) continue;
      const JobKey* job = FindJobKey(key);
      // boxData only groups parameters; its parts are looked up by dotted names, as boxData.part,
      // and get a warning of their own.
      if (key == "boxData") {
        for (const auto& [part, unused] : entry.second)
          if (!IsMarkup(part) && !IsParamKey(key + "." + part))
            Warn("unknown key root.boxData." + part + " (ignored)");
      } else if (job != nullptr) {
        // The kind's name is taken straight from FindSheetKind's result, so a job key row must
        // name either kEveryKind or a kind that the sheet kind table holds.
        if (job->kind != kEveryKind && job->kind != params_.sampleType)
          Warn("root." + key + " is read for kind " + std::to_string(job->kind) + " (" +
               FindSheetKind(job->kind)->name + ") only; this job is of kind " +
               std::to_string(params_.sampleType) + " (ignored)");
      } else {
        Warn("unknown key root." + key + " (ignored)");
      }
    }
  }

  // A file the job needs; false, with the error, when it is not there.
  bool Need(const std::string& key, const std::string& name) {
    // The form of the name is tested before the folder is asked, so has() is never called here
    // with a path that leads out of it.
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
    // The file kind is tested only after Need succeeds, so an entry gives at most one error. A
    // name listed twice is checked twice.
    for (const std::string& name : printFiles)
      if (Need("root.printFiles", name) && !IsGlyphFile(KindOfFile(name)))
        Error("root.printFiles names " + name + ", which is no glyph or library file (" +
              GlyphFileExtensions() + ")");
    for (const char* key : {"refFile", "compFile"}) {
      // Both keys are optional: an absent or empty one names no file and is passed over.
      const std::string name = root_.get<std::string>(key, "");
      if (!name.empty()) Need(std::string("root.") + key, name);
    }
    // For other kinds refExFiles_ stays empty, so PlanBuilds hands on no such files even if the
    // description lists some.
    if (params_.sampleType == Contrast) refExFiles_ = Entries("refExFiles", true);
    for (const std::string& name : refExFiles_) Need("root.refExFiles", name);
    if (params_.sampleType == BoldAndThin) CheckCodesFile();
    printFiles_ = printFiles;
  }

  void CheckCodesFile() {
    const std::string name = root_.get<std::string>("codesFile", "");
    if (name.empty()) return;
    // A name with a folder in it is treated like a file that cannot be read. Both give only a
    // warning, because the job falls back to the codes of each glyph file.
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
    // The order matters, not just the set: FileConcerned uses the number of fonts built as an
    // index into this list.
    check_.plan.fontSources =
        FontBuildOrder({params_.sampleType, params_.merge, root_.get<std::string>("refFile", ""),
                        refExFiles_, printFiles_});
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
  // A text of exactly kMaxDescriptionBytes passes. A longer one is refused before XmlFault or the
  // parser spends any work on it.
  if (text.size() > kMaxDescriptionBytes)
    check.errors.push_back("the description has " + std::to_string(text.size()) +
                           " bytes, more than the " + std::to_string(kMaxDescriptionBytes) +
                           " a job takes");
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
  // The depth can be measured only once the tree is built, but it is tested before Checker walks
  // the tree.
  if (TreeDepth(tree) > kMaxDescriptionDepth) {
    check.errors.push_back("the description nests deeper than the " +
                           std::to_string(kMaxDescriptionDepth) + " levels a job takes");
    return check;
  }
  // A comment ahead of the root element is a top-level node too, so the first node that is not
  // markup counts as the document element.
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
  // Plain ASCII reads the same either way and needs no note; an empty file counts as ASCII.
  // Without the cast a signed char such as 0xE4 would be negative and pass as below 0x80.
  const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  // Two bytes are needed to tell the encoding, so the size is tested before they are read.
  const bool signedOrTold =
      bytes.size() > 1 &&
      CodeListEncodingOf(static_cast<unsigned char>(bytes[0]),
                         static_cast<unsigned char>(bytes[1])) != CodeListEncoding::Ansi;
  if (ascii || signedOrTold) return std::nullopt;
  const std::u32string decoded = DecodeUtf8(bytes);
  if (decoded.find(U'\xFFFD') != std::u32string::npos) return std::nullopt;  // not UTF-8
  return std::string(
      "UTF-8 without a signature, which a job reads as ANSI (GBK) text; save it with a "
      "signature (BOM)");
}

std::optional<std::string> FileConcerned(std::int32_t result, const JobPlan& plan,
                                         std::size_t fontsBuilt) {
  // Only these results point to a single font source; for any other the function names no file.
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
  if (std::find(std::begin(kBuildFailures), std::end(kBuildFailures), result) ==
      std::end(kBuildFailures))
    return std::nullopt;
  // With three sources and one font built, the job stopped at fontSources[1], the second. With all
  // three built no source is left to blame, and the index would be past the end.
  if (fontsBuilt >= plan.fontSources.size()) return std::nullopt;
  return plan.fontSources[fontsBuilt];
}

// kxop changes / kxop coverage: the reviewer's commands of kxop, which need
// no printer and no DLL. scripts/kxop runs this native program for them,
// kxop.exe the Windows one beside it; FreeType reads and draws the glyphs.
// Files are named in the ANSI code page, as the suite names them.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "ansi_path.h"
#include "change_order.h"
#include "change_sheet.h"
#include "changed_glyphs.h"
#include "code_list_file.h"
#include "context_lines.h"
#include "coverage.h"
#include "file_bytes.h"
#include "glyph_comparison.h"
#include "glyph_file.h"
#include "glyph_version.h"
#include "kxop_commands.h"
#ifndef _WIN32
#include "overlay_sheet.h"
#endif
#include "review_arguments.h"
#include "review_report.h"
#include "sheet_plot.h"

namespace {

namespace fs = std::filesystem;

#ifndef _WIN32
// The codes are set in a URW font of Debian's fonts-urw-base35.
constexpr const char* kLabelFont = "/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf";
#endif

fs::path PathOf(const std::string& file) { return suite::pathFromAnsi(file.c_str()); }

int Fail(const std::string& message) {
  std::cerr << "kxop: " << message << '\n';
  return 1;
}

// Creates the parent folders first. A failure there is dropped because the write that follows then
// fails too and gives the result. A bare file name has no parent and skips that step.
bool WriteCodes(const fs::path& path, const std::vector<uint32_t>& codes) {
  std::error_code ignored;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ignored);
  return WriteCodeListFile(path, codes);
}

// "all", a code list file that exists, else ranges.
std::optional<CodeSelection> SelectionOf(const std::string& codes, std::string& error) {
  // The error_code overload makes a range text that is no usable path answer false here instead of
  // throwing.
  std::error_code ignored;
  // "all" is tested first, so a file of that name is not taken for a code list. A file whose name
  // also reads as a range wins over the range.
  if (codes != "all" && fs::is_regular_file(PathOf(codes), ignored)) {
    const std::optional<std::vector<uint32_t>> list = ReadCodeListFile(PathOf(codes));
    if (!list || list->empty()) {
      error = "the code list file " + codes + " holds no codes";
      return std::nullopt;
    }
    return CodeSelection::Of(*list);
  }
  std::string why;
  // The text has failed as a file name by now, so the message for a range that cannot be parsed
  // mentions both readings.
  std::optional<CodeSelection> selection = CodeSelection::Parse(codes, why);
  if (!selection) error = "--codes: " + why + ", and no code list file has that name";
  return selection;
}

// The changed, added and removed glyphs of both versions as glyph files in
// folder; a version without an outline among them has none.
bool WriteChangedGlyphs(const ChangesCommand& command, const Comparison& comparison,
                        const GlyphVersion& before, const GlyphVersion& after, std::string& error) {
  std::error_code ignored;
  fs::create_directories(PathOf(command.glyphs), ignored);
  const fs::path old =
      PathOf(command.glyphs) / ("old@" + fs::path(command.oldFile).filename().string() + ".vecx");
  const fs::path now =
      PathOf(command.glyphs) / ("new@" + fs::path(command.newFile).filename().string() + ".vecx");
  std::string written;
  // Both sets are built before the first is written. If the second write fails, the first file
  // stays in the folder.
  for (const auto& [path, set] :
       {std::pair{old, ChangedGlyphs(comparison, VersionSide::Old, before)},
        {now, ChangedGlyphs(comparison, VersionSide::New, after)}}) {
    // When glyphs were only added, the old set is empty, so only the new file is written and named
    // in the output.
    if (!HasInk(set)) continue;
    if (!suite::writeGlyphFile(path, set)) {
      error = "cannot write " + path.string();
      return false;
    }
    written += " " + path.string();
  }
  std::cout << "glyph files:" << (written.empty() ? " none, no outline to print" : written) << '\n';
  return true;
}

// A text sheet merges one glyph file per line, a second each: so many
// lines take minutes already.
constexpr size_t kContextCodes = 250;

// The name of a line's glyph file. The header of a merged sheet joins the
// names, each less what it shares at its start with the first one's; the
// first file, which holds no glyph and so no line, is named so that every
// later name stands whole: "context、U+54C0 old、U+54C0 new、...".
std::string LineFileName(uint32_t code, bool old) {
  // Even a code of eight hexadecimal digits needs 20 bytes with the closing zero, so no name is
  // cut short.
  char name[32];
  std::snprintf(name, sizeof name, "U+%04X %s.vecx", code, old ? "old" : "new");
  return name;
}

// A line of each version for every changed, added and removed glyph, old
// then new, as glyph files in DIR, and DIR/context.txt naming them in order,
// after the empty DIR/context.vecx.
bool WriteContext(const ChangesCommand& command, const Comparison& comparison,
                  const GlyphVersion& before, const GlyphVersion& after, std::string& error) {
  // Stays empty without --text, and the empty list is then handed to ContextLineOf for every code.
  std::vector<std::u32string> text;
  if (!command.text.empty()) {
    const std::optional<std::vector<uint8_t>> bytes = suite::readFileBytes(PathOf(command.text));
    if (!bytes) {
      error = "cannot read " + command.text;
      return false;
    }
    text = SampleTextLines({bytes->begin(), bytes->end()});
  }
  std::vector<uint32_t> mapped;
  // set_union needs both code lists in ascending order and keeps a code found in both once: {41,
  // 42} and {42, 43} give {41, 42, 43}.
  std::set_union(before.codes().begin(), before.codes().end(), after.codes().begin(),
                 after.codes().end(), std::back_inserter(mapped));
  // The changed codes come first, in the order --sort chose, then the added and the removed ones.
  // The cut below therefore drops from the end: with 240 changed, 20 added and 5 removed codes,
  // ten of the added ones stay and no removed one does.
  std::vector<uint32_t> codes = ChangedCodes(comparison);
  if (codes.size() > kContextCodes) {
    std::cout << "context: only of the first " << kContextCodes << " of " << codes.size()
              << " codes\n";
    codes.resize(kContextCodes);
  }
  std::vector<ContextLine> lines;
  for (const uint32_t code : codes) lines.push_back(ContextLineOf(code, mapped, text));
  const std::vector<uint32_t> starts = UniqueLineStarts(2 * lines.size(), lines);

  const fs::path folder = PathOf(command.context);
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  suite::GlyphSet none;
  none.format = suite::GlyphFileFormat::Vecx;
  none.unitsPerEm = after.unitsPerEm();
  // The order of this vector becomes the order of context.txt, so the empty file has to stay its
  // first element.
  std::vector<std::pair<std::string, suite::GlyphSet>> files = {{"context.vecx", none}};
  for (size_t i = 0; i < lines.size(); ++i) {
    // Both calls get the same line, so the pair differs only in its start and in the version that
    // supplies the glyphs.
    files.emplace_back(LineFileName(codes[i], true), LineGlyphs(lines[i], starts[2 * i], before));
    files.emplace_back(LineFileName(codes[i], false),
                       LineGlyphs(lines[i], starts[2 * i + 1], after));
  }
  // The list is written after all glyph files, so a failed glyph file ends the function before
  // context.txt is touched.
  std::string order;
  for (const auto& [name, set] : files) {
    if (!suite::writeGlyphFile(folder / name, set)) {
      error = "cannot write " + (folder / name).string();
      return false;
    }
    order += name + "\n";
  }
  // Binary mode keeps the line ends as a bare \n on Windows too.
  std::ofstream list(folder / "context.txt", std::ios::binary);
  list << order;
  // Closing flushes the buffer, so the test after it also catches an error that shows only then,
  // such as a full disk.
  list.close();
  if (!list) {
    error = "cannot write " + (folder / "context.txt").string();
    return false;
  }
  std::cout << "context: " << 2 * lines.size() << " lines in " << folder.string() << '\n';
  return true;
}

// Returns false without a message. The caller names the file in its own error, which also covers a
// folder that could not be created.
bool WriteSheet(const std::string& file, const Comparison& comparison, const GlyphVersion& before,
                const GlyphVersion& after) {
  std::error_code ignored;
  if (fs::path(file).has_parent_path())
    fs::create_directories(fs::path(file).parent_path(), ignored);
  // Each ascender becomes the VersionFrame of its side. The layout is left at its defaults.
  const std::string text =
      FormatSheetPlot(ChangeSheet(comparison, {before.ascender()}, {after.ascender()}));
  std::ofstream out(file, std::ios::binary);
  out << text;
  out.close();
  if (!out) return false;
  std::cout << "sheet: " << file << '\n';
  return true;
}

// Returns 0 when the comparison ran and its outputs were written, whether or not anything changed,
// 2 for a bad --codes and 1 for a file that cannot be opened or written. Outputs are written one
// after the other, so a failure leaves the earlier ones in place.
int RunChanges(const ChangesCommand& command) {
  std::string error;
  // Resolved before either font is opened, so a wrong --codes is reported first.
  const std::optional<CodeSelection> selection = SelectionOf(command.codes, error);
  if (!selection) {
    std::cerr << "kxop: " << error << '\n';
    return 2;
  }
  const std::optional<GlyphVersion> before =
      GlyphVersion::Open(PathOf(command.oldFile), command.oldIndex, error);
  if (!before) return Fail("OLD: " + error);
  const std::optional<GlyphVersion> after =
      GlyphVersion::Open(PathOf(command.newFile), command.newIndex, error);
  if (!after) return Fail("NEW: " + error);
  ComparisonSettings settings;
  settings.threshold = command.threshold;
  settings.minChange = command.minChange;
  Comparison comparison = CompareVersions(*before, *after, *selection, settings);
  // Must come before the summary and the files below, since they walk comparison.changed in the
  // order it has here.
  OrderChanges(comparison, command.order);

  std::cout << "OLD " << command.oldFile << ": " << before->codes().size() << " codes, NEW "
            << command.newFile << ": " << after->codes().size() << " codes\n"
            << ChangesSummary(comparison);
  // The alternates are compared with the same selection and settings but only reported: the code
  // list and the sheets below come from the main comparison alone.
  if (command.unencoded) {
    const GlyphVersion oldForms = before->VerticalForms();
    const GlyphVersion newForms = after->VerticalForms();
    Comparison forms = CompareVersions(oldForms, newForms, *selection, settings);
    OrderChanges(forms, command.order);
    std::cout << "vertical alternates (vert, vrt2), by the code they stand for: OLD "
              << oldForms.codes().size() << ", NEW " << newForms.codes().size() << '\n'
              << ChangesSummary(forms);
  }
  // Holds the changed codes without the added and removed ones. The file is written even when
  // there are none, so --out is there after each successful run.
  std::vector<uint32_t> codes;
  for (const ChangedGlyph& glyph : comparison.changed) codes.push_back(glyph.code);
  if (!WriteCodes(PathOf(command.out), codes)) return Fail("cannot write " + command.out);
  std::cout << "code list: " << command.out << '\n';
  // Added and removed glyphs count here, so the glyph files, the sheet and the context are made
  // even when no glyph common to both versions changed.
  const bool anything =
      !comparison.changed.empty() || !comparison.added.empty() || !comparison.removed.empty();
  if (!command.glyphs.empty()) {
    if (!anything) {
      std::cout << "glyph files: none, no glyph changed\n";
    } else if (!WriteChangedGlyphs(command, comparison, *before, *after, error)) {
      return Fail(error);
    }
  }
  if (!command.sheet.empty()) {
    if (!anything)
      std::cout << "sheet: none, no glyph changed\n";
    else if (!WriteSheet(command.sheet, comparison, *before, *after))
      return Fail("cannot write " + command.sheet);
  }
  if (!command.context.empty()) {
    if (!anything)
      std::cout << "context: none, no glyph changed\n";
    else if (!WriteContext(command, comparison, *before, *after, error))
      return Fail(error);
  }
#ifndef _WIN32  // kxop's table gives --overlay on Linux only
  if (!command.overlay.empty()) {
    // Unlike the outputs above, the overlay looks at the changed glyphs alone: with glyphs only
    // added or removed it reports none.
    if (comparison.changed.empty()) {
      std::cout << "overlay: none, no glyph changed\n";
    } else {
      std::error_code ignored;
      const fs::path overlay = command.overlay;
      if (overlay.has_parent_path()) fs::create_directories(overlay.parent_path(), ignored);
      if (!WriteOverlaySheet(overlay, comparison, kLabelFont, OverlayLayout(), error))
        return Fail(error);
      std::cout << "overlay: " << command.overlay << '\n';
    }
  }
#endif
  return 0;
}

// Settles which repertoires to check before opening the font, then writes two code lists and
// prints a report for each. The first list that cannot be written ends the run with 1.
int RunCoverage(const CoverageCommand& command) {
  std::vector<Repertoire> repertoires;
  // No name means all built-in repertoires. A built-in name is tried before a file, so a file with
  // such a name is reached only through a path that differs from it, such as ./gb2312.
  if (command.repertoire.empty()) {
    repertoires = BuiltInRepertoires();
  } else if (const Repertoire* builtIn = BuiltInRepertoire(command.repertoire)) {
    repertoires.push_back(*builtIn);
  } else {
    const std::optional<std::vector<uint32_t>> codes = ReadCodeListFile(PathOf(command.repertoire));
    if (!codes) {
      std::cerr << "kxop: --repertoire " << command.repertoire
                << " is neither gb2312, 7016, 7075 nor a readable code list file\n";
      return 2;
    }
    // A readable but empty list returns 1, while a name that stands for nothing returns 2 above.
    if (codes->empty()) return Fail("the code list file " + command.repertoire + " holds no codes");
    // The stem names the repertoire in the report and in the output files: lists/mine.txt gives
    // missing-mine.txt and mapped-mine.txt.
    repertoires.push_back({fs::path(command.repertoire).stem().string(), *codes});
  }
  std::string error;
  const std::optional<GlyphVersion> font =
      GlyphVersion::Open(PathOf(command.font), command.index, error);
  if (!font) return Fail(error);
  for (const Repertoire& repertoire : repertoires) {
    const Coverage covered = CoverageOf(font->codes(), repertoire.codes);
    const fs::path missing = PathOf(command.outDir) / ("missing-" + repertoire.name + ".txt");
    if (!WriteCodes(missing, covered.missing)) return Fail("cannot write " + missing.string());
    // What a proof of the library sheet needs glyphs of.
    const fs::path present = PathOf(command.outDir) / ("mapped-" + repertoire.name + ".txt");
    if (!WriteCodes(present, covered.present)) return Fail("cannot write " + present.string());
    // CoverageLine ends its own line, so the path of the missing codes stands indented on the next
    // one.
    std::cout << CoverageLine(repertoire.name, covered) << "  missing codes: " << missing.string()
              << '\n';
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const ReviewArguments parsed =
      ParseReviewArguments(std::vector<std::string>(argv + 1, argv + argc));
  // Wrong arguments print the usage to standard error and return 2, while a request for help
  // prints it to standard output and returns 0.
  if (!parsed.ok) {
    std::cerr << "kxop: " << parsed.error << '\n' << KxopUsage();
    return 2;
  }
  // Turns an exception from a command, such as one from std::filesystem, into a message and status
  // 1 instead of an abort.
  try {
    switch (parsed.verb) {
      case ReviewVerb::Changes:
        return RunChanges(parsed.changes);
      case ReviewVerb::Coverage:
        return RunCoverage(parsed.coverage);
      case ReviewVerb::Help:
        std::cout << KxopUsage();
        return 0;
    }
  } catch (const std::exception& exception) {
    return Fail(exception.what());
  }
  // Reached only if the verb is none of the enumerators, as each case above returns.
  return 2;
}

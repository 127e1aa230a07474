/*
 * Turns the words of a command line into a KxopCommand, driven by two tables: one of options, one
 * of verbs with the options and argument counts they accept. Split sorts the words without knowing
 * the verb, so options can stand before it. ParseKxopArguments then finds the verb, checks the
 * number of arguments and has Apply store each option's value. The first error found ends the
 * parse, and its text goes back in ParsedArguments. File names are only stored here, not opened.
 */
#include "kxop_arguments.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "output_print.h"
#include "params/param_limits.h"
#include "sheet_kinds.h"

namespace {

// One bit per option, so that a verb's allowed and required options are plain masks and the
// options given can be collected in one unsigned.
enum Option : unsigned {
  kKind = 1 << 0,
  kParams = 1 << 1,
  kDpi = 1 << 2,
  kPaper = 1 << 3,
  kLandscape = 1 << 4,
  kOut = 1 << 5,
  kRef = 1 << 6,
  kCodes = 1 << 7,
  kCopies = 1 << 8,
  kPages = 1 << 9,
  kSize = 1 << 10,
  kNewLine = 1 << 11,
};

// takesValue decides whether Split uses up the next word as the option's value.
struct OptionRow {
  const char* name;
  unsigned option;
  bool takesValue;
};

constexpr OptionRow kOptions[] = {
    {"--kind", kKind, true},
    {"--params", kParams, true},
    {"--dpi", kDpi, true},
    {"--paper", kPaper, true},
    {"--landscape", kLandscape, false},
    {"--out", kOut, true},
    {"--ref", kRef, true},
    {"--codes", kCodes, true},
    {"--copies", kCopies, true},
    {"--pages", kPages, true},
    {"--size", kSize, true},
    {"--new-line", kNewLine, false},
};

// required has to be a subset of allowed: an option in required alone would be refused when given
// and missed when not. The argument counts leave out the verb's own word.
struct VerbRow {
  const char* word;
  Verb verb;
  unsigned allowed;
  unsigned required;
  std::size_t fewestArguments;
  std::size_t mostArguments;
  const char* arguments;  // what the arguments are, for messages
};

// The largest size_t, so the test for too many arguments cannot be true and rest is not indexed
// with it.
constexpr std::size_t kAny = static_cast<std::size_t>(-1);

// --help, --version and --check appear in no mask, because Split takes them out before the verb is
// known.
constexpr VerbRow kVerbs[] = {
    {"proof", Verb::Proof, kKind | kRef | kCodes | kCopies | kPages | kLandscape | kSize | kNewLine,
     kKind, 1, kAny, "one or more glyph files"},
    {"print", Verb::Print, 0, 0, 1, 1, "one job description file, or - for standard input"},
    {"preview", Verb::Preview, kKind | kParams | kDpi | kPaper | kLandscape | kOut, kKind | kOut, 0,
     0, "no arguments"},
    {"testprint", Verb::TestPrint, kKind | kParams, kKind, 0, 0, "no arguments"},
    {"codes", Verb::Codes, 0, 0, 1, 1, "one code list file"},
    {"state", Verb::State, 0, 0, 0, 0, "no arguments"},
    {"sheet", Verb::Sheet, 0, 0, 1, 1, "one sheet file of kxop's own"},
};

// Upright sizes in millimetres, width first; landscape is a flag of its own in the command and
// does not change these.
constexpr Paper kPapers[] = {{"A4", 210.0, 297.0}, {"A3", 297.0, 420.0}, {"Letter", 215.9, 279.4}};

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
  // The sizes are compared first because this form of std::equal reads as many characters from b
  // as a has. The casts keep bytes from 0x80 up from reaching tolower as negative numbers, which
  // it does not accept.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Reads a whole decimal number within low and high. The first character must be a digit, since
// strtol would otherwise skip spaces and accept a sign; the test of *end refuses trailing text
// such as "12x". A number too large for long comes back as LONG_MAX and fails the range test as
// long as high is below that.
std::optional<long> ParseInt(const std::string& text, long low, long high) {
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return std::nullopt;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0' || value < low || value > high) return std::nullopt;
  return value;
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// FROM-TO, or one page number.
bool ParsePages(const std::string& text, KxopCommand& command) {
  constexpr long kLastPage = 9999;
  const std::size_t dash = text.find('-');
  // Without a dash, substr(0, npos) is the whole text, so "7" sets both ends to 7. "2-5" gives 2
  // and 5, while "5-2", "3-" and "-3" are refused. The command is written only after both ends
  // have passed.
  const auto first = ParseInt(text.substr(0, dash), 1, kLastPage);
  const auto last =
      dash == std::string::npos ? first : ParseInt(text.substr(dash + 1), 1, kLastPage);
  if (!first || !last || *last < *first) return false;
  command.firstPage = static_cast<std::int32_t>(*first);
  command.lastPage = static_cast<std::int32_t>(*last);
  return true;
}

// Stores one option's value. Returns what is wrong, or nothing.
std::string Apply(const OptionRow& row, const std::string& value, KxopCommand& command) {
  const unsigned option = row.option;
  switch (option) {
    case kKind: {
      const auto kind = ParseSheetKind(value);
      if (!kind)
        return "--kind takes a number or a name (" + SheetKindList() + "), not " + Quoted(value);
      command.kind = *kind;
      return {};
    }
    case kDpi: {
      const auto dpi = ParseInt(value, 36, 1200);
      if (!dpi) return "--dpi takes a number from 36 to 1200, not " + Quoted(value);
      command.dpi = static_cast<int>(*dpi);
      return {};
    }
    case kPaper:
      for (const Paper& paper : kPapers)
        if (EqualsIgnoringCase(value, paper.name)) {
          command.paper = paper;
          return {};
        }
      return "--paper takes A4, A3 or Letter, not " + Quoted(value);
    case kCopies: {
      const auto copies = ParseInt(value, 1, kMaxCopies);
      if (!copies)
        return "--copies takes a number from 1 to " + std::to_string(kMaxCopies) + ", not " +
               Quoted(value);
      command.copies = static_cast<std::int32_t>(*copies);
      return {};
    }
    case kPages:
      if (!ParsePages(value, command))
        return "--pages takes FROM-TO (as 2-5) or one page, counted from 1, not " + Quoted(value);
      return {};
    case kSize: {
      // Up to 200 points: one cell of that size still fits across every sheet.
      const auto size = ParseInt(value, 10, 2000);
      if (!size)
        return "--size takes tenths of a point from 10 to 2000 (240 is 24 pt), not " +
               Quoted(value);
      command.size = static_cast<std::int32_t>(*size);
      return {};
    }
    case kLandscape:
      command.landscape = true;
      return {};
    case kNewLine:
      command.newLine = true;
      return {};
  }
  // Only the options that hold free text get past the switch: --params, --out, --ref and --codes.
  // An empty value is refused since, for one, an empty paramsFile stands for the defaults.
  if (value.empty()) return std::string(row.name) + ": an empty value";
  if (option == kParams) command.paramsFile = value;
  if (option == kOut) command.outDir = value;
  if (option == kRef) command.refFile = value;
  if (option == kCodes) command.codesFile = value;
  return {};
}

// row points into kOptions, which lasts as long as the program, so it stays valid after Split
// returns.
struct GivenOption {
  const OptionRow* row;
  std::string value;
};

// Splits the words into options and other arguments; what is wrong, or nothing.
std::string Split(const std::vector<std::string>& words, std::vector<GivenOption>& options,
                  std::vector<std::string>& others, bool& help, bool& version, bool& check) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "--") {
      // The words after "--" are taken as they stand, which lets a file name start with a dash.
      others.insert(others.end(), words.begin() + static_cast<long>(i) + 1, words.end());
      break;
    }
    // A lone "-" counts as an argument, because print takes it for standard input. An empty word
    // ends up here too.
    if (word.size() < 2 || word[0] != '-') {
      others.push_back(word);
      continue;
    }
    const std::size_t equals = word.find('=');
    const std::string name = word.substr(0, equals);
    if (name == "--help" || name == "-h") {
      help = true;
      continue;
    }
    if (name == "--version") {
      version = true;
      continue;
    }
    // The whole word is compared, not name, so --check=1 is refused instead of its value being
    // dropped.
    if (word == "--check") {
      check = true;
      continue;
    }
    const auto row = std::find_if(std::begin(kOptions), std::end(kOptions),
                                  [&](const OptionRow& s) { return name == s.name; });
    if (row == std::end(kOptions)) return "unknown option " + name;
    if (!row->takesValue) {
      if (equals != std::string::npos) return name + " takes no value";
      options.push_back({row, {}});
    } else if (equals != std::string::npos) {
      // Only the first '=' splits the word, so the value may contain more of them; "--out=" yields
      // an empty value, which Apply refuses.
      options.push_back({row, word.substr(equals + 1)});
    } else if (i + 1 < words.size()) {
      // The next word is the value even if it starts with a dash; ++i keeps the loop from reading
      // it a second time.
      options.push_back({row, words[++i]});
    } else {
      return name + " needs a value";
    }
  }
  return {};
}

// Starts from a fresh result, so a failure carries the default command and not a half-filled one.
ParsedArguments Fail(const std::string& error) {
  ParsedArguments parsed;
  parsed.error = error;
  return parsed;
}

}  // namespace

// An inch is 25.4 mm: 210 mm at 150 dpi is 210 / 25.4 * 150 = 1240.16, so 1240 pixels.
std::int32_t PaperPixels(double millimetres, int dpi) {
  return static_cast<std::int32_t>(std::lround(millimetres / 25.4 * dpi));
}

ParsedArguments ParseKxopArguments(const std::vector<std::string>& arguments) {
  std::vector<GivenOption> options;
  std::vector<std::string> others;
  bool help = false;
  bool version = false;
  bool check = false;
  const std::string splitError = Split(arguments, options, others, help, version, check);
  ParsedArguments parsed;
  // Looked at before splitError, so a --help read ahead of a faulty option still gives the help.
  // With both flags given, help goes before version.
  if (help || version) {
    parsed.ok = true;
    parsed.command.verb = help ? Verb::Help : Verb::Version;
    return parsed;
  }
  if (!splitError.empty()) return Fail(splitError);
  if (others.empty()) return Fail("no command given");

  // The first word that is not an option is the verb, and its case has to match.
  const auto verb = std::find_if(std::begin(kVerbs), std::end(kVerbs),
                                 [&](const VerbRow& v) { return others[0] == v.word; });
  if (verb == std::end(kVerbs))
    return Fail("unknown command " + Quoted(others[0]) +
                " (commands: proof, print, preview, testprint, codes, state, sheet)");
  KxopCommand& command = parsed.command;
  command.verb = verb->verb;
  const std::vector<std::string> rest(others.begin() + 1, others.end());
  const std::string takes = std::string(verb->word) + " takes " + verb->arguments;
  // rest[mostArguments] is the first word too many: for "codes a b" the limit is 1 and the message
  // names b.
  if (rest.size() > verb->mostArguments)
    return Fail("unexpected argument " + Quoted(rest[verb->mostArguments]) + ": " + takes);
  if (rest.size() < verb->fewestArguments) return Fail(takes);

  unsigned given = 0;
  // Options are applied in the order given, so a repeated one replaces the earlier value:
  // "--copies 2 --copies 3" leaves 3.
  for (const GivenOption& option : options) {
    if ((verb->allowed & option.row->option) == 0)
      return Fail(std::string(verb->word) + " does not take " + option.row->name);
    const std::string error = Apply(*option.row, option.value, command);
    if (!error.empty()) return Fail(error);
    given |= option.row->option;
  }
  // Goes through the table and not the given options, so the first one missing in table order is
  // named: a bare preview reports --kind, not --out.
  for (const OptionRow& row : kOptions)
    if ((verb->required & row.option) != 0 && (given & row.option) == 0)
      return Fail(std::string(verb->word) + " needs " + row.name);

  // Has to wait until all options are applied, as --kind and --new-line may come in either order.
  if (command.newLine && command.kind == MultiContrast)
    return Fail(
        "--new-line merges the glyph files into one sheet; a multi-contrast sheet sets "
        "each in a column of its own");
  // rest[0] exists because print's row asks for exactly one argument.
  if (command.verb == Verb::Print) command.jobFile = rest[0];
  if (command.verb == Verb::Proof || command.verb == Verb::Codes || command.verb == Verb::Sheet)
    command.files = rest;
  // The flag only travels along in the command; the checks above are the same with or without it.
  command.checkOnly = check;
  parsed.ok = true;
  return parsed;
}

// The kinds come from SheetKindList, as in the --kind error message. The verbs, options and
// defaults are literal text, so a change to the tables or to KxopCommand's defaults has to be
// repeated here.
std::string KxopUsage() {
  return "usage: kxop COMMAND [OPTIONS]\n"
         "\n"
         "  proof FILE... --kind KIND [--ref FILE] [--codes FILE] [--copies N] [--pages FROM-TO]\n"
         "        [--landscape] [--size TENTHS] [--new-line]\n"
         "      Prints glyph files (.vec .vecx .bec .becx .vlb .blb) on sheets of one kind: puts\n"
         "      copies of them into the input directory, writes the job description and runs it.\n"
         "      Your files stay as they are. --ref: a reference font (.ttf .otf) or glyph file;\n"
         "      --codes: a code list file, the codes a bold-and-thin sheet prints; --size: the\n"
         "      font size in tenths of a point (default 240); --new-line: the files merged into\n"
         "      one sheet, each file's glyphs starting a line of their own (a text sheet's "
         "lines).\n"
         "  print JOB.xml|-\n"
         "      Runs a job description. The job consumes the glyph files and reference fonts it\n"
         "      prints from the input directory E:\\Ftp\\PrintFile\\ when it succeeds.\n"
         "  preview --kind KIND --out DIR [--params FILE] [--dpi N] [--paper A4|A3|Letter]\n"
         "        [--landscape]\n"
         "      Draws one sheet into PNG pages, DIR\\page-KIND-001.png and on (--dpi default "
         "150).\n"
         "  testprint --kind KIND [--params FILE]\n"
         "      Prints one sheet as the document \"Testing\" (not multi-contrast).\n"
         "  codes FILE\n"
         "      Prints the codes a job reads from a code list file.\n"
         "  state\n"
         "      Prints the sample printer's state.\n"
         "  sheet FILE\n"
         "      Prints a sheet of kxop's own that no sheet kind of the DLL makes (the changed\n"
         "      glyphs captioned and magnified, written by kxop changes --sheet) on the default\n"
         "      printer, as the document \"kxop sheet NAME\".\n"
         "\n"
         "KIND is a number or a name:\n"
         "  " +
         SheetKindList() +
         ".\n"
         "Options may stand anywhere, as --name VALUE or --name=VALUE; --params FILE holds\n"
         "sample parameters as a job description does (root.* keys), in UTF-8 or GBK.\n"
         "--help prints this, --version the version; --check checks the command line and\n"
         "runs nothing.\n"
         "\n"
         "Exit status: 0 success; 1 the job or the DLL failed, or nothing came of it;\n"
         "2 a usage error (command line, a file named on it that cannot be read).\n";
}

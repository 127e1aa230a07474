/*
 * Turns the words of a kxop command line into a KxopCommand, or into the message for the first
 * thing wrong with it. Split sorts the words into options and other arguments, the first of which
 * names the command. The command's table row then bounds the number of operands and decides which
 * options it takes, and Apply checks and stores their values one by one. Rules that span several
 * options come last, since they need all values and the default kind in place. Errors leave
 * through Fail, so a caller reads the command only when ok is set.
 */
#include "kxop_arguments.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "vocabulary/default_directories.h"
#include "vocabulary/description_limits.h"
#include "vocabulary/file_kinds.h"
#include "vocabulary/sheet_kinds.h"

namespace {

// Width comes before height, in millimetres, upright. The message for a wrong --paper spells these
// names out, so a new paper has to be added there too.
constexpr Paper kPapers[] = {{"A4", 210.0, 297.0}, {"A3", 297.0, 420.0}, {"Letter", 215.9, 279.4}};

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
  // The sizes are compared first because std::equal is given no end for b and would read past it
  // if b were shorter. The casts keep negative chars out of tolower.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::optional<long> ParseInt(const std::string& text, long low, long high) {
  // strtol would accept leading spaces and a sign, so the text must start with a digit: +5 and -5
  // are both refused.
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return std::nullopt;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  // Text left after the digits, as in 12x, is refused. A number too large for long comes back as
  // the largest long, which the range test catches.
  if (*end != '\0' || value < low || value > high) return std::nullopt;
  return value;
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// FROM-TO, or one page number.
bool ParsePages(const std::string& text, KxopCommand& command) {
  constexpr long kLastPage = 9999;
  // 2-5 gives 2 and 5, and 3 alone gives 3 for both. 5-2 fails on order, and 2- fails because its
  // second part is empty. The command is changed only after both numbers pass.
  const std::size_t dash = text.find('-');
  const auto first = ParseInt(text.substr(0, dash), 1, kLastPage);
  const auto last =
      dash == std::string::npos ? first : ParseInt(text.substr(dash + 1), 1, kLastPage);
  if (!first || !last || *last < *first) return false;
  command.firstPage = static_cast<std::int32_t>(*first);
  command.lastPage = static_cast<std::int32_t>(*last);
  return true;
}

// kxop.exe's switches, each a flag of the command.
constexpr std::pair<OptionName, bool KxopCommand::*> kSwitches[] = {
    {OptionName::Landscape, &KxopCommand::landscape},
    {OptionName::Changed, &KxopCommand::changed},
    {OptionName::NewLine, &KxopCommand::newLine},
    {OptionName::Context, &KxopCommand::context},
};

// Stores one option's value. Returns what is wrong, or nothing.
std::string Apply(const OptionRow& row, const std::string& value, KxopCommand& command) {
  for (const auto& [name, flag] : kSwitches)
    if (row.name == name) {
      // A switch carries an empty value, so it must return here, before the test below that
      // refuses empty values.
      command.*flag = true;
      return {};
    }
  // Options with a range or a fixed set of values are settled here, with messages of their own.
  // The rest go on to the shared test for an empty value.
  switch (row.name) {
    case OptionName::Kind: {
      const auto kind = ParseSheetKind(value);
      if (!kind)
        return "--kind takes a number or a name (" + SheetKindList() + "), not " + Quoted(value);
      command.kind = *kind;
      command.kindText = value;
      return {};
    }
    case OptionName::Dpi: {
      const auto dpi = ParseInt(value, 36, 1200);
      if (!dpi) return "--dpi takes a number from 36 to 1200, not " + Quoted(value);
      command.dpi = static_cast<int>(*dpi);
      return {};
    }
    case OptionName::Paper:
      for (const Paper& paper : kPapers)
        if (EqualsIgnoringCase(value, paper.name)) {
          command.paper = paper;
          return {};
        }
      return "--paper takes A4, A3 or Letter, not " + Quoted(value);
    case OptionName::Copies: {
      // This is the limit CheckJobDescription applies to root.copies, so no count accepted here is
      // refused there.
      const auto copies = ParseInt(value, 1, kMaxCopies);
      if (!copies)
        return "--copies takes a number from 1 to " + std::to_string(kMaxCopies) + ", not " +
               Quoted(value);
      command.copies = static_cast<std::int32_t>(*copies);
      return {};
    }
    case OptionName::Pages:
      if (!ParsePages(value, command))
        return "--pages takes FROM-TO (as 2-5) or one page, counted from 1, not " + Quoted(value);
      return {};
    case OptionName::Size: {
      // Up to 200 points: one cell of that size still fits across every sheet.
      const auto size = ParseInt(value, 10, 2000);
      if (!size)
        return "--size takes tenths of a point from 10 to 2000 (240 is 24 pt), not " +
               Quoted(value);
      command.size = static_cast<std::int32_t>(*size);
      return {};
    }
    default:
      break;
  }
  if (value.empty()) return std::string(row.spelling) + ": an empty value";
  switch (row.name) {
    case OptionName::Params:
      command.paramsFile = value;
      break;
    case OptionName::Out:
      command.outDir = value;
      break;
    case OptionName::Ref:
      command.refFile = value;
      break;
    case OptionName::Codes:
      command.codesFile = value;
      break;
    case OptionName::Index:
      command.index = value;
      break;
    case OptionName::Text:
      command.textFile = value;
      break;
    case OptionName::Instance:
    case OptionName::Axis:
      // Spelling and value are appended as two words, --axis and then wght=700, so repeated
      // options add up in the order given, while in the single fields the last one wins.
      command.variation.insert(command.variation.end(), {row.spelling, value});
      break;
    default:  // the glyph maker's and the review's, which check them
      command.changeOptions.insert(command.changeOptions.end(), {row.spelling, value});
  }
  return {};
}

// The row is a pointer into the option table, and MissingOption compares it by address, so it must
// never point to a copy of a row.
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
      others.insert(others.end(), words.begin() + static_cast<long>(i) + 1, words.end());
      break;
    }
    // A lone dash is an ordinary argument, as print takes it for standard input. An empty word
    // also lands here.
    if (word.size() < 2 || word[0] != '-') {
      others.push_back(word);
      continue;
    }
    // Only the first equals sign splits the word, so --axis=wght=700 keeps wght=700 as its value.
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
    if (word == "--check") {
      check = true;
      continue;
    }
    const OptionRow* row = FindOption(name, Program::kxop);
    if (row == nullptr) return "unknown option " + name;
    // A switch written with a value, as --landscape=yes, is an error rather than being silently
    // taken as set.
    if (!row->takesValue()) {
      if (equals != std::string::npos) return name + " takes no value";
      options.push_back({row, {}});
    } else if (equals != std::string::npos) {
      options.push_back({row, word.substr(equals + 1)});
    } else if (i + 1 < words.size()) {
      // The next word is taken as the value whatever it looks like, even with a leading dash, and
      // the step of i keeps it from being read again as an option.
      options.push_back({row, words[++i]});
    } else {
      return name + " needs a value";
    }
  }
  return {};
}

// The first option the command needs that was not given; a changed-glyph
// proof needs no --kind.
std::optional<std::string> MissingOption(const std::vector<GivenOption>& given,
                                         const std::string& command, bool changed) {
  for (const OptionRow& row : KxopOptionRows()) {
    if (!Needs(row, command) || (changed && row.name == OptionName::Kind)) continue;
    // Rows are matched by address, so FindOption and KxopOptionRows have to hand out the same row
    // objects.
    if (std::none_of(given.begin(), given.end(),
                     [&](const GivenOption& option) { return option.row == &row; }))
      return std::string(row.spelling);
  }
  return std::nullopt;
}

// Starting from a new result leaves ok false and drops whatever the command held by then.
ParsedArguments Fail(const std::string& error) {
  ParsedArguments parsed;
  parsed.error = error;
  return parsed;
}

}  // namespace

std::int32_t PaperPixels(double millimetres, int dpi) {
  // There are 25.4 mm to an inch: 210 mm at 150 dpi is 1240.16, so 1240 pixels, and 297 mm is
  // 1753.94, so 1754.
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
  // This stands before the test of splitError, so --help followed by an unknown option still gives
  // help. With both flags set, help wins over version.
  if (help || version) {
    parsed.ok = true;
    parsed.command.verb = help ? Verb::Help : Verb::Version;
    return parsed;
  }
  if (!splitError.empty()) return Fail(splitError);
  if (others.empty()) return Fail("no command given");

  const CommandRow* verb = FindCommand(others[0]);
  if (verb == nullptr)
    return Fail("unknown command " + Quoted(others[0]) + " (commands: " + CommandList() + ")");
  KxopCommand& command = parsed.command;
  command.verb = verb->verb;
  const std::vector<std::string> rest(others.begin() + 1, others.end());
  const std::string takes = std::string(verb->word) + " takes " + verb->takes;
  // The first surplus argument is the one named: with a most of 1 and two operands, that is
  // rest[1].
  if (rest.size() > verb->most)
    return Fail("unexpected argument " + Quoted(rest[verb->most]) + ": " + takes);
  if (rest.size() < verb->fewest) return Fail(takes);

  bool changed = false;
  bool kindGiven = false;
  for (const GivenOption& option : options) {
    // The command must take the option before its value is looked at, so a misplaced option is
    // reported as such even if its value is bad too.
    if (!Takes(*option.row, verb->word, false))
      return Fail(std::string(verb->word) + " does not take " + option.row->spelling);
    const std::string error = Apply(*option.row, option.value, command);
    if (!error.empty()) return Fail(error);
    changed = changed || option.row->name == OptionName::Changed;
    kindGiven = kindGiven || option.row->name == OptionName::Kind;
  }
  // A changed-glyph proof prints a contrast sheet unless told otherwise.
  if (changed && !kindGiven) command.kind = *ParseSheetKind("contrast");
  // This waits until all options are seen, because --changed, wherever it stands, lifts the need
  // for --kind.
  if (const auto missing = MissingOption(options, verb->word, changed))
    return Fail(std::string(verb->word) + " needs " + *missing);

  // ParseSheetKind's result is used without a test here and for contrast, so both names must stay
  // in the sheet kind table.
  if (command.newLine && command.kind == *ParseSheetKind("multi-contrast"))
    return Fail(
        "--new-line merges the glyph files into one sheet; a multi-contrast sheet sets "
        "each in a column of its own");
  if (command.context && !command.changed)
    return Fail("--context sets the glyphs of proof --changed in lines");
  // As --context already requires --changed, this makes --text depend on both.
  if (!command.textFile.empty() && !command.context)
    return Fail("--text FILE gives the lines of --context");
  // rest[0] exists because the row of print asks for at least one operand.
  if (command.verb == Verb::Print) command.jobFile = rest[0];
  if (command.verb != Verb::Print) command.files = rest;
  // The files must be stored before this test, which counts them.
  if (command.changed && (command.files.size() != 1 || command.refFile.empty()))
    return Fail("proof --changed takes one NEW font or glyph file and --ref OLD");
  // Without --kind the kind is contrast by now, so this fails only for a kind that was given, and
  // kindText is set for the message.
  if (command.changed && command.kind != *ParseSheetKind("contrast"))
    return Fail("proof --changed prints a contrast sheet, not --kind " + command.kindText);
  // --check skips none of the tests above; it is only passed on with a command line that has met
  // them all.
  command.checkOnly = check;
  parsed.ok = true;
  return parsed;
}

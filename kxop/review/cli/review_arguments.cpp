/*
 * Turns the words of the command line into the fields of one command. ParseReviewArguments looks
 * for a request for help, picks the verb from the first word and passes all words to that verb's
 * parser. The parser hands ParseOptions a map of setters, which store each value as it is met,
 * while kxop's table decides whether the option is accepted and takes a value. The number of
 * operands and rules between options are checked only after all words are read. On failure the
 * error text is set, and the command's fields may be partly filled.
 */
#include "review_arguments.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <functional>
#include <map>

#include "kxop_commands.h"

namespace {

// Takes digits only, so signs and spaces, which strtol would accept, are refused: "12" passes,
// "-1" and " 12" do not. On failure value keeps what it had.
bool ParseWhole(const std::string& text, long low, long high, long& value) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  // strtol sets errno for a number too large for long but does not clear it on success, so an
  // older error must be removed first.
  errno = 0;
  const long parsed = std::strtol(text.c_str(), nullptr, 10);
  if (errno != 0 || parsed < low || parsed > high) return false;
  value = parsed;
  return true;
}

// A non-negative number of font units, as "20" or "0.5".
bool ParseUnits(const std::string& text, double& value) {
  // Leaves strtod no signs, exponents, "inf" or "nan" to read.
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return false;
  char* end = nullptr;
  const double parsed = std::strtod(text.c_str(), &end);
  // Text left over means the number was malformed: "1.2.3" stops at ".3", and a lone "." is not
  // converted at all.
  if (*end != '\0' || !(parsed <= 32767)) return false;
  value = parsed;
  return true;
}

bool ParseOrder(const std::string& text, ChangeOrder& order) {
  if (text != "size" && text != "code") return false;
  order = text == "size" ? ChangeOrder::Size : ChangeOrder::Code;
  return true;
}

using Setter = std::function<bool(const std::string&)>;

// The row of kxop's table of an option the command takes here (on Linux
// also what only scripts/kxop has), or none.
const OptionRow* OptionOf(const std::string& command, const std::string& name) {
#ifdef _WIN32
  constexpr bool kOnLinux = false;
#else
  constexpr bool kOnLinux = true;
#endif
  const OptionRow* row = FindOption(name, Program::review);
  // An option missing from the table and one this command does not take here both give null, so
  // the user sees the same "unknown option" for both.
  return row != nullptr && Takes(*row, command, kOnLinux) ? row : nullptr;
}

// Splits options from operands. The options are those of kxop's table,
// which says which are switches; setters say what each does with its value
// (a switch's is empty).
bool ParseOptions(const std::vector<std::string>& arguments,
                  const std::map<std::string, Setter>& options, std::vector<std::string>& operands,
                  std::string& error) {
  // Word 0 is the command's name. A word with a single dash, such as "-x", counts as an operand.
  for (size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument.size() < 2 || argument.compare(0, 2, "--") != 0) {
      operands.push_back(argument);
      continue;
    }
    const size_t equals = argument.find('=');
    // Without "=" the position is npos and substr takes the whole word. Only the first "=" splits:
    // "--out=a=b" gives the name --out and the value "a=b".
    const std::string name = argument.substr(0, equals);
    const OptionRow* row = OptionOf(arguments[0], name);
    const auto option = options.find(name);
    if (row == nullptr || option == options.end()) {
      error = "unknown option " + name + " for " + arguments[0];
      return false;
    }
    std::string value;
    if (!row->takesValue()) {
      if (equals != std::string::npos) {
        error = name + " takes no value";
        return false;
      }
    } else if (equals != std::string::npos) {
      value = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size()) {
      // Takes the next word whatever it looks like, so "--out --sheet" stores "--sheet" as the
      // value. The increment keeps that word from being read again.
      value = arguments[++i];
    } else {
      error = name + " needs a value";
      return false;
    }
    if (!option->second(value)) {
      error = "bad value for " + name + ": " + value;
      return false;
    }
  }
  return true;
}

bool ParseChanges(const std::vector<std::string>& arguments, ChangesCommand& command,
                  std::string& error) {
  long threshold = 0;
  long index = 0;
  long oldIndex = -1;  // -1: the face of --index
  // The text setters store the value and return whether it is non-empty, so "--out=" is refused as
  // a bad value.
  const std::map<std::string, Setter> options{
      {"--codes", [&](const std::string& v) { return !(command.codes = v).empty(); }},
      {"--out", [&](const std::string& v) { return !(command.out = v).empty(); }},
      {"--overlay", [&](const std::string& v) { return !(command.overlay = v).empty(); }},
      {"--glyphs", [&](const std::string& v) { return !(command.glyphs = v).empty(); }},
      {"--sheet", [&](const std::string& v) { return !(command.sheet = v).empty(); }},
      {"--context", [&](const std::string& v) { return !(command.context = v).empty(); }},
      {"--text", [&](const std::string& v) { return !(command.text = v).empty(); }},
      {"--unencoded", [&](const std::string&) { return command.unencoded = true; }},
      {"--threshold", [&](const std::string& v) { return ParseWhole(v, 0, INT_MAX, threshold); }},
      {"--min-change", [&](const std::string& v) { return ParseUnits(v, command.minChange); }},
      {"--sort", [&](const std::string& v) { return ParseOrder(v, command.order); }},
      {"--index", [&](const std::string& v) { return ParseWhole(v, 0, INT_MAX, index); }},
      {"--old-index", [&](const std::string& v) { return ParseWhole(v, 0, INT_MAX, oldIndex); }},
  };
  // The setter holds a reference to this local, so the default has to be in place before
  // ParseOptions runs or it would be lost when --threshold is absent.
  threshold = command.threshold;
  std::vector<std::string> operands;
  if (!ParseOptions(arguments, options, operands, error)) return false;
  if (operands.size() != 2) {
    error =
        operands.size() < 2 ? "changes needs OLD and NEW" : "unexpected argument " + operands[2];
    return false;
  }
  // Checked after parsing, so --text may stand before or after --context.
  if (!command.text.empty() && command.context.empty()) {
    error = "--text FILE gives the lines of --context DIR";
    return false;
  }
  command.oldFile = operands[0];
  command.newFile = operands[1];
  // Fits an int because the setter allows at most INT_MAX.
  command.threshold = static_cast<int>(threshold);
  command.newIndex = index;
  // Decided here so that the order of the two options does not matter: --index 2 alone gives face
  // 2 for both, and with --old-index 0 the old face is 0 and the new one 2.
  command.oldIndex = oldIndex < 0 ? index : oldIndex;
  return true;
}

bool ParseCoverage(const std::vector<std::string>& arguments, CoverageCommand& command,
                   std::string& error) {
  const std::map<std::string, Setter> options{
      {"--repertoire", [&](const std::string& v) { return !(command.repertoire = v).empty(); }},
      {"--out", [&](const std::string& v) { return !(command.outDir = v).empty(); }},
      {"--index", [&](const std::string& v) { return ParseWhole(v, 0, INT_MAX, command.index); }},
  };
  std::vector<std::string> operands;
  if (!ParseOptions(arguments, options, operands, error)) return false;
  if (operands.size() != 1) {
    error = operands.empty() ? "coverage needs FONT" : "unexpected argument " + operands[1];
    return false;
  }
  command.font = operands[0];
  return true;
}

}  // namespace

ReviewArguments ParseReviewArguments(const std::vector<std::string>& arguments) {
  ReviewArguments parsed;
  if (arguments.empty()) {
    parsed.error = "no command";
    return parsed;
  }
  // Help wins wherever it stands, even in the place of an option's value, as in "changes --out
  // -h".
  for (const std::string& argument : arguments) {
    if (argument == "--help" || argument == "-h") {
      parsed.ok = true;
      parsed.verb = ReviewVerb::Help;
      return parsed;
    }
  }
  if (arguments[0] == "changes") {
    parsed.verb = ReviewVerb::Changes;
    parsed.ok = ParseChanges(arguments, parsed.changes, parsed.error);
  } else if (arguments[0] == "coverage") {
    parsed.verb = ReviewVerb::Coverage;
    parsed.ok = ParseCoverage(arguments, parsed.coverage, parsed.error);
  } else {
    // ok keeps its initial false here, as it does for an empty command line.
    parsed.error = "unknown command " + arguments[0];
  }
  return parsed;
}

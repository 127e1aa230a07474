/*
 * Turns the words of a review command into a ReviewArguments: a verb, that command's settings, and
 * either ok or an error message. parseReviewArguments looks for a help request, then chooses the
 * command by the first word. Each command's parser gives parseOptions a table of setters that
 * check and store the values, then checks the operands left over and settles what depends on
 * several options. reviewUsage holds the help text for the same options.
 */
#include "review_arguments.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <functional>
#include <map>

namespace review {

namespace {

bool parseWhole(const std::string& text, long low, long high, long& value) {
  // strtol would also take signs and leading spaces, so "-1", "+5" and " 7" are turned away before
  // it runs.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  // strtol sets errno on overflow but never clears it, so a value left by an earlier call would
  // look like a failure.
  errno = 0;
  const long parsed = std::strtol(text.c_str(), nullptr, 10);
  if (errno != 0 || parsed < low || parsed > high) return false;
  value = parsed;
  return true;
}

// A non-negative number of font units, as "20" or "0.5".
bool parseUnits(const std::string& text, double& value) {
  // Digits and dots only, which shuts out forms strtod would accept, such as "-1", "1e3", "inf"
  // and "0x10".
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return false;
  char* end = nullptr;
  const double parsed = std::strtod(text.c_str(), &end);
  // Parsing must use up the whole text: "1.2.3" stops at its second dot and "." converts nothing,
  // so both are refused, while "5." passes as 5.
  if (*end != '\0' || !(parsed <= 32767)) return false;
  value = parsed;
  return true;
}

bool parseOrder(const std::string& text, ChangeOrder& order) {
  // An unknown word leaves order as it was.
  if (text != "size" && text != "code") return false;
  order = text == "size" ? ChangeOrder::Size : ChangeOrder::Code;
  return true;
}

using Setter = std::function<bool(const std::string&)>;

// Splits options from operands; each option takes a value but the flags.
bool parseOptions(const std::vector<std::string>& arguments,
                  const std::map<std::string, Setter>& options, std::vector<std::string>& operands,
                  std::string& error, const std::map<std::string, bool*>& flags = {}) {
  // Starts at 1 because arguments[0] is the command itself, used below only to word an error.
  for (size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Words with a single dash count as operands. A bare "--" does not end the options; it is
    // looked up as one and reported as unknown.
    if (argument.size() < 2 || argument.compare(0, 2, "--") != 0) {
      operands.push_back(argument);
      continue;
    }
    const size_t equals = argument.find('=');
    // Only the first equals sign splits: "--out=a=b" is --out with the value "a=b". Without one,
    // substr takes the whole word as the name.
    const std::string name = argument.substr(0, equals);
    const auto flag = flags.find(name);
    if (flag != flags.end()) {
      // A flag never uses up the next word, so that word stays an operand or an option of its own.
      if (equals != std::string::npos) {
        error = name + " takes no value";
        return false;
      }
      *flag->second = true;
      continue;
    }
    const auto option = options.find(name);
    if (option == options.end()) {
      error = "unknown option " + name + " for " + arguments[0];
      return false;
    }
    std::string value;
    if (equals != std::string::npos) {
      value = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size()) {
      // The next word is the value whatever it looks like: "--out --sort" sets --out to "--sort".
      // Moving i on keeps it from being read again.
      value = arguments[++i];
    } else {
      error = name + " needs a value";
      return false;
    }
    // Setters store at once, so the last of a repeated option wins, and the options before a bad
    // one have already changed the command.
    if (!option->second(value)) {
      error = "bad value for " + name + ": " + value;
      return false;
    }
  }
  return true;
}

bool parseChanges(const std::vector<std::string>& arguments, ChangesCommand& command,
                  std::string& error) {
  // parseWhole writes to a long, so these numbers are gathered in locals and moved to the command
  // after all checks have passed.
  long threshold = 0;
  long index = 0;
  long oldIndex = -1;  // -1: the face of --index
  // The text setters assign first and then test the result, so an empty value, as in "--out=", is
  // reported as a bad value.
  const std::map<std::string, Setter> options{
      {"--codes", [&](const std::string& v) { return !(command.codes = v).empty(); }},
      {"--out", [&](const std::string& v) { return !(command.out = v).empty(); }},
      {"--overlay", [&](const std::string& v) { return !(command.overlay = v).empty(); }},
      {"--glyphs", [&](const std::string& v) { return !(command.glyphs = v).empty(); }},
      {"--sheet", [&](const std::string& v) { return !(command.sheet = v).empty(); }},
      {"--context", [&](const std::string& v) { return !(command.context = v).empty(); }},
      {"--text", [&](const std::string& v) { return !(command.text = v).empty(); }},
      {"--threshold", [&](const std::string& v) { return parseWhole(v, 0, INT_MAX, threshold); }},
      {"--min-change", [&](const std::string& v) { return parseUnits(v, command.minChange); }},
      {"--sort", [&](const std::string& v) { return parseOrder(v, command.order); }},
      {"--index", [&](const std::string& v) { return parseWhole(v, 0, INT_MAX, index); }},
      {"--old-index", [&](const std::string& v) { return parseWhole(v, 0, INT_MAX, oldIndex); }},
  };
  // The setter holds a reference to this local, so the command's default must be in it before
  // parseOptions runs, or a command line without --threshold would set 0.
  threshold = command.threshold;
  std::vector<std::string> operands;
  if (!parseOptions(arguments, options, operands, error, {{"--unencoded", &command.unencoded}}))
    return false;
  // Exactly two operands are accepted; with more, the third is named: "changes a.ttf b.ttf c.ttf"
  // complains of c.ttf.
  if (operands.size() != 2) {
    error =
        operands.size() < 2 ? "changes needs OLD and NEW" : "unexpected argument " + operands[2];
    return false;
  }
  // Checked after all options are read, so --text may come before --context.
  if (!command.text.empty() && command.context.empty()) {
    error = "--text FILE gives the lines of --context DIR";
    return false;
  }
  command.oldFile = operands[0];
  command.newFile = operands[1];
  // A threshold from the command line fits an int, since its setter allows no more than INT_MAX.
  command.threshold = static_cast<int>(threshold);
  command.newIndex = index;
  // Settled last, so the order of the options does not matter: "--index 2" alone takes face 2 of
  // both files, and adding "--old-index 0" takes face 0 of the old one.
  command.oldIndex = oldIndex < 0 ? index : oldIndex;
  return true;
}

bool parseCoverage(const std::vector<std::string>& arguments, CoverageCommand& command,
                   std::string& error) {
  // No option here depends on another, so each setter writes straight into the command, and an
  // option not given leaves its default.
  const std::map<std::string, Setter> options{
      {"--repertoire", [&](const std::string& v) { return !(command.repertoire = v).empty(); }},
      {"--out", [&](const std::string& v) { return !(command.outDir = v).empty(); }},
      {"--index", [&](const std::string& v) { return parseWhole(v, 0, INT_MAX, command.index); }},
  };
  std::vector<std::string> operands;
  if (!parseOptions(arguments, options, operands, error)) return false;
  // One font at a time: a second operand is an error, not another font to count.
  if (operands.size() != 1) {
    error = operands.empty() ? "coverage needs FONT" : "unexpected argument " + operands[1];
    return false;
  }
  command.font = operands[0];
  return true;
}

}  // namespace

ReviewArguments parseReviewArguments(const std::vector<std::string>& arguments) {
  ReviewArguments parsed;
  if (arguments.empty()) {
    parsed.error = "no command";
    return parsed;
  }
  // Help is looked for in every word before anything is parsed, so it wins over an unknown command
  // or a bad option: "changes --bogus -h" gives help. A -h meant as an option's value counts as
  // well.
  for (const std::string& argument : arguments) {
    if (argument == "--help" || argument == "-h") {
      parsed.ok = true;
      parsed.verb = ReviewVerb::Help;
      return parsed;
    }
  }
  if (arguments[0] == "changes") {
    // The verb is set before parsing, so it is known even when the arguments turn out to be wrong.
    parsed.verb = ReviewVerb::Changes;
    parsed.ok = parseChanges(arguments, parsed.changes, parsed.error);
  } else if (arguments[0] == "coverage") {
    parsed.verb = ReviewVerb::Coverage;
    parsed.ok = parseCoverage(arguments, parsed.coverage, parsed.error);
  } else {
    parsed.error = "unknown command " + arguments[0];
  }
  return parsed;
}

std::string reviewUsage() {
  // Written by hand, apart from the default threshold, which is put in from its constant. An
  // option added to a setter table, or a changed rule, has to be entered here too.
  return "usage: kxop changes OLD NEW [--codes RANGES|FILE|all] [--out FILE] [--threshold N]\n"
         "                            [--min-change UNITS] [--sort size|code] [--overlay "
         "FILE.png]\n"
         "                            [--glyphs DIR] [--sheet FILE] [--context DIR [--text FILE]]\n"
         "                            [--unencoded] [--index N] [--old-index N]\n"
         "       kxop coverage FONT [--repertoire gb2312|7016|7075|FILE] [--index N] [--out DIR]\n"
         "\n"
         "changes  compares the glyphs of every code both versions map (fonts: TTF, OTF, a TTC "
         "face\n"
         "         by --index; or glyph and library files) and writes the codes of the changed "
         "ones\n"
         "         as a code list file for a job's codesFile (default out/changes/changed.txt).\n"
         "         A glyph has changed when its outline differs and, drawn at 600 dpi and 120 pt,\n"
         "         more than N pixels differ (default " +
         std::to_string(kDefaultThreshold) +
         "), and its advance, side bearings or vertical\n"
         "         metrics changed when they differ by a unit. Each code is told by kind "
         "(outline,\n"
         "         metrics, both, swapped with, moved from, added, removed) and degree (the "
         "largest\n"
         "         distance between the outlines in font units, the area where they differ in\n"
         "         thousandths of the em square). --min-change UNITS leaves out smaller changes;\n"
         "         --sort size lists (and writes) the largest first, --sort code (the default) in\n"
         "         code order. --overlay draws the changed glyphs one over\n"
         "         the other: red the old one only, blue the new one only, black both.\n"
         "         --glyphs writes the changed, added and removed glyphs of each version as\n"
         "         DIR/old@OLD.vecx and DIR/new@NEW.vecx (OLD and NEW their file names), for a\n"
         "         contrast sheet of them (a version with no outline among them is not written).\n"
         "         --sheet writes kxop's own sheet of them for kxop sheet: each captioned with "
         "its\n"
         "         kind and degree, old and new outlines, where they differ framed and magnified.\n"
         "         --context writes, for each of them, a line of the old and one of the new\n"
         "         version as DIR/context N.vecx, for a text sheet that starts each file on a "
         "line:\n"
         "         the glyph among the codes either version maps around it, or within the first\n"
         "         line of --text FILE (UTF-8) that holds it.\n"
         "         --unencoded compares the vertical alternates too, the glyphs no code maps that\n"
         "         the fonts' vert and vrt2 substitutions set for a code in vertical text, "
         "matched\n"
         "         by that code, and reports them after the rest.\n"
         "coverage counts the codes of each library repertoire (or of a code list file) the font\n"
         "         maps and writes the missing ones to DIR/missing-NAME.txt (default "
         "out/coverage).\n"
         "RANGES   hexadecimal codes and ranges: 4E00-4FFF,3000-303F; a FILE is a code list file.\n"
         "Exit status: 0 done, 1 a file could not be read or written, 2 a usage error.\n";
}

}  // namespace review

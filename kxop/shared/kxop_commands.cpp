/*
 * Expands one row file twice into constant tables of commands and options, and answers lookups and
 * the help text from them. Options name their commands in space-separated lists, so Takes and
 * Needs search for words in place of links between the tables. FindCommand and FindOption return
 * pointers into the tables, which last as long as the program. KxopUsage passes each row's help
 * through Filled before Wrapped, so that lines are broken at the length the filled-in facts give
 * them.
 */
#include "kxop_commands.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "proof_fonts.h"
#include "sheets/code_list.h"
#include "vocabulary/default_directories.h"
#include "vocabulary/file_kinds.h"
#include "vocabulary/sheet_kinds.h"

namespace {

// Both macros must be defined at each inclusion, since the row file holds rows of both kinds; the
// one with an empty body drops its rows.
#define KXOP_COMMAND(verb, word, program, operands, fewest, most, takes, help) \
  {Verb::verb, word, Program::program, operands, fewest, most, takes, help},
#define KXOP_OPTION(name, spelling, value, commands, needed, onLinux, help)
constexpr CommandRow kCommands[] = {
#include "kxop_command_rows.h"
};
#undef KXOP_COMMAND
#undef KXOP_OPTION

// The bodies are swapped here, so only option rows remain. The macros have to be undefined in
// between, as a second definition with another body is an error.
#define KXOP_COMMAND(verb, word, program, operands, fewest, most, takes, help)
#define KXOP_OPTION(name, spelling, value, commands, needed, onLinux, help) \
  {OptionName::name, spelling, value, commands, needed, onLinux, help},
constexpr OptionRow kOptions[] = {
#include "kxop_command_rows.h"
};
#undef KXOP_COMMAND
#undef KXOP_OPTION

// Compares whole words, so "print" is not found in a list that holds only "printer". An empty list
// holds no word.
bool Lists(const char* words, const std::string& word) {
  std::istringstream listed(words);
  return std::find(std::istream_iterator<std::string>(listed), std::istream_iterator<std::string>(),
                   word) != std::istream_iterator<std::string>();
}

// Text in lines of at most 79 characters after indent (more after the
// first line).
std::string Wrapped(const std::string& text, std::size_t indent, std::size_t more = 0) {
  constexpr std::size_t kWidth = 79;
  std::istringstream words(text);
  std::string lines(indent, ' ');
  std::size_t column = indent;
  bool first = true;
  for (std::string word; words >> word; first = false) {
    // The 1 is the blank before the word: at column 74 a word of 4 ends at 79 and stays, one of 5
    // would reach 80 and starts a new line. A word wider than the line is kept whole.
    if (!first && column + 1 + word.size() > kWidth) {
      lines += "\n" + std::string(indent + more, ' ');
      column = indent + more;
    } else if (!first) {
      lines += ' ';
      ++column;
    }
    lines += word;
    column += word.size();
  }
  return lines + "\n";
}

// A row's help with the facts it names from where they are kept: {fonts},
// {glyph files}, {codes per job}, {input directory}, {untested kinds}.
std::string Filled(std::string help) {
  const std::pair<const char*, std::string> facts[] = {
      {"{fonts}", ProofFontExtensions()},
      {"{glyph files}", GlyphFileExtensions()},
      {"{codes per job}", std::to_string(kIndexCodeCount)},
      {"{input directory}", kInputDirectory},
      {"{untested kinds}", UntestedKindNames()},
  };
  // Each replacement is followed by a new search from the start, so a mark may occur more than
  // once. A fact must not contain its own mark, or the loop would not end.
  for (const auto& [mark, fact] : facts)
    for (std::size_t at; (at = help.find(mark)) != std::string::npos;)
      help.replace(at, std::string(mark).size(), fact);
  return help;
}

std::string Spelled(const OptionRow& option) {
  return option.takesValue() ? std::string(option.spelling) + " " + option.value : option.spelling;
}

// Goes over the options twice, so needed ones stand bare before the optional ones in brackets,
// whatever the table's order. Takes is asked with onLinux true because the help also covers what
// only scripts/kxop adds.
std::string Synopsis(const CommandRow& command) {
  std::string line = command.word;
  if (*command.operands != '\0') line += std::string(" ") + command.operands;
  for (const OptionRow& option : kOptions)
    if (Needs(option, command.word)) line += " " + Spelled(option);
  for (const OptionRow& option : kOptions)
    if (Takes(option, command.word, true) && !Needs(option, command.word))
      line += " [" + Spelled(option) + "]";
  return line;
}

}  // namespace

OptionRows KxopOptionRows() { return {std::begin(kOptions), std::end(kOptions)}; }

const CommandRow* FindCommand(const std::string& word) {
  const auto row = std::find_if(std::begin(kCommands), std::end(kCommands),
                                [&](const CommandRow& c) { return word == c.word; });
  return row == std::end(kCommands) ? nullptr : row;
}

// A row that some command of the program takes is returned at once, even after others of the same
// spelling. Otherwise the first row of that spelling is the fallback, and nullptr means that no
// row is spelled so.
const OptionRow* FindOption(const std::string& spelling, Program program) {
  const OptionRow* any = nullptr;
  for (const OptionRow& option : kOptions) {
    if (spelling != option.spelling) continue;
    if (std::any_of(std::begin(kCommands), std::end(kCommands), [&](const CommandRow& command) {
          return command.program == program && Takes(option, command.word, true);
        }))
      return &option;
    if (any == nullptr) any = &option;
  }
  return any;
}

bool Takes(const OptionRow& option, const std::string& command, bool onLinux) {
  return Lists(option.commands, command) || (onLinux && Lists(option.onLinux, command));
}

bool Needs(const OptionRow& option, const std::string& command) {
  return Lists(option.needed, command);
}

std::string CommandList() {
  std::string list;
  for (const CommandRow& command : kCommands)
    list += (list.empty() ? "" : ", ") + std::string(command.word);
  return list;
}

std::string KxopUsage() {
  std::string usage = "usage: kxop COMMAND [OPTIONS]\n\n";
  for (const CommandRow& command : kCommands)
    usage += Wrapped(Synopsis(command), 2, 4) + Wrapped(Filled(command.help), 6);
  usage += "\nOptions:\n";
  for (const OptionRow& option : kOptions) {
    std::string where = std::string(option.commands);
    // With commands "proof" and onLinux "print" this gives "proof; on Linux only: print"; with no
    // commands the "; " is left out.
    if (*option.onLinux != '\0')
      where += std::string(where.empty() ? "" : "; ") + "on Linux only: " + option.onLinux;
    usage += "  " + Spelled(option) + "\n" + Wrapped(Filled(option.help) + " (" + where + ").", 6);
  }
  return usage + "\nKIND is a number or a name:\n  " + SheetKindList() +
         ".\n"
         "Options may stand anywhere, as --name VALUE or --name=VALUE.\n"
         "--help prints this, --version the version; --check checks the command line and\n"
         "runs nothing. kxop.exe runs glyph_maker.exe and kxop_review.exe beside it.\n"
         "\n"
         "On Linux, scripts/kxop runs kxop.exe under Wine in the project's environment:\n"
         "scripts/kxop proof FONT... draws the proof natively into one PDF, --out DIR\n"
         "(default out/proof), PNG pages with --png at --dpi, unless --through-dll prints it\n"
         "through the DLL, whose spooled documents become PDF and PNG pages in --out DIR;\n"
         "scripts/kxop --collect DIR COMMAND ... collects what a command printed the same\n"
         "way. Every document spooled is reported on standard error as it comes (name,\n"
         "pages); a proof, print or test print that spooled none fails.\n"
         "\n"
         "Exit status: 0 success; 1 the job or the DLL failed, or nothing came of it;\n"
         "2 a usage error (command line, a file named on it that cannot be read). Stopped by\n"
         "Ctrl-C, Ctrl-Break or closing the console: kxop.exe ends with STATUS_CONTROL_C_EXIT\n"
         "(58 under Wine), scripts/kxop with 130.\n";
}

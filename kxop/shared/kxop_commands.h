#ifndef OUTPUT_PRINT_KXOP_SHARED_KXOP_COMMANDS_H
#define OUTPUT_PRINT_KXOP_SHARED_KXOP_COMMANDS_H

#include <cstddef>
#include <string>

// kxop's commands and options, made from the one table
// (kxop_command_rows.h), for every parser, dispatcher and the --help.

constexpr std::size_t kAny = static_cast<std::size_t>(-1);

#define KXOP_COMMAND(verb, word, program, operands, fewest, most, takes, help) verb,
#define KXOP_OPTION(name, spelling, value, commands, needed, onLinux, help)
enum class Verb {
  Help,
  Version,
#include "kxop_command_rows.h"
};
#undef KXOP_COMMAND
#undef KXOP_OPTION

#define KXOP_COMMAND(verb, word, program, operands, fewest, most, takes, help)
#define KXOP_OPTION(name, spelling, value, commands, needed, onLinux, help) name,
enum class OptionName {
#include "kxop_command_rows.h"
};
#undef KXOP_COMMAND
#undef KXOP_OPTION

enum class Program { kxop, review };

struct CommandRow {
  Verb verb;
  const char* word;
  Program program;
  const char* operands;
  std::size_t fewest;
  std::size_t most;
  const char* takes;
  const char* help;
};

struct OptionRow {
  OptionName name;
  const char* spelling;
  const char* value;     // empty: a switch
  const char* commands;  // space-separated words
  const char* needed;
  const char* onLinux;  // what only scripts/kxop adds
  const char* help;
  bool takesValue() const { return *value != '\0'; }
};

// Every option, in the table's order.
struct OptionRows {
  const OptionRow* first;
  const OptionRow* last;
  const OptionRow* begin() const { return first; }
  const OptionRow* end() const { return last; }
};
OptionRows KxopOptionRows();

const CommandRow* FindCommand(const std::string& word);
// The option of that spelling that the program's commands take, else any:
// one spelling may stand for a switch of one program and an option with a
// value of the other (--context).
const OptionRow* FindOption(const std::string& spelling, Program program);

// Whether command takes the option, where the program runs (on Linux also
// what only scripts/kxop adds), and whether it needs it.
bool Takes(const OptionRow& option, const std::string& command, bool onLinux);
bool Needs(const OptionRow& option, const std::string& command);

// The commands, for a message: "proof, print, ...".
std::string CommandList();

// The one --help: every command with its options, the options, the kinds
// and the exit statuses.
std::string KxopUsage();

#endif  // OUTPUT_PRINT_KXOP_SHARED_KXOP_COMMANDS_H

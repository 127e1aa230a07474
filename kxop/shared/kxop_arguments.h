#ifndef OUTPUT_PRINT_KXOP_SHARED_KXOP_ARGUMENTS_H
#define OUTPUT_PRINT_KXOP_SHARED_KXOP_ARGUMENTS_H

#include <cstdint>
#include <string>
#include <vector>

#include "kxop_commands.h"

struct Paper {
  const char* name;
  double widthMm;
  double heightMm;
};

struct KxopCommand {
  Verb verb = Verb::Help;
  std::int32_t kind = 0;
  std::string paramsFile;  // empty: the record's defaults
  int dpi = 150;
  Paper paper = {"A4", 210.0, 297.0};
  bool landscape = false;
  std::string outDir;
  std::string jobFile;  // print: "-" for standard input
  std::vector<std::string>
      files;                   // proof: the glyph files; codes: the code list file; sheet: its file
  std::string refFile;         // proof
  std::string codesFile;       // proof
  std::int32_t copies = 1;     // proof
  std::int32_t firstPage = 1;  // proof
  std::int32_t lastPage = 999;  // proof
  std::int32_t size = 240;      // proof: tenths of a point
  bool newLine = false;         // proof: the files merged, each starting a line
  // proof of fonts: the glyph maker's and the review's options, as given
  // (they check them): the member of collections, the instance of variable
  // fonts (--instance NAME, --axis TAG=V,...), the codes asked for.
  std::string index = "0";
  std::vector<std::string> variation;
  std::string kindText;  // --kind as given, for messages
  // proof --changed: the changed glyphs of NEW against --ref OLD.
  bool changed = false;
  std::vector<std::string> changeOptions;  // --old-index, --threshold, --min-change, --sort
  // proof --changed --context: a text sheet of their lines, from the
  // neighbours of each or from the lines of textFile.
  bool context = false;
  std::string textFile;
  bool checkOnly = false;  // --check: the command line is checked, nothing run
};

struct ParsedArguments {
  bool ok = false;
  KxopCommand command;
  std::string error;  // what was wrong, for the user
};

// Parses the arguments after the program name, GNU style: options anywhere,
// as "--name value" or "--name=value", "--" before arguments that start with
// a dash; --help and --version win over everything else.
ParsedArguments ParseKxopArguments(const std::vector<std::string>& arguments);

// Exit statuses.
constexpr int kExitSuccess = 0;
constexpr int kExitFailed = 1;  // the job or the DLL failed, or nothing came of it
constexpr int kExitUsage = 2;   // the command line is wrong

// Pixels of a paper length at a resolution, rounded.
std::int32_t PaperPixels(double millimetres, int dpi);

#endif  // OUTPUT_PRINT_KXOP_SHARED_KXOP_ARGUMENTS_H

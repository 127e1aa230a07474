#ifndef OUTPUT_PRINT_HOST_TOOL_KXOP_ARGUMENTS_H
#define OUTPUT_PRINT_HOST_TOOL_KXOP_ARGUMENTS_H

#include <cstdint>
#include <string>
#include <vector>

enum class Verb { Help, Version, Preview, TestPrint, Print, Proof, Codes, State, Sheet };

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
  bool checkOnly = false;       // --check: the command line is checked, nothing run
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

// The text of --help: commands, options, kinds and exit statuses.
std::string KxopUsage();

// Exit statuses.
constexpr int kExitSuccess = 0;
constexpr int kExitFailed = 1;  // the job or the DLL failed, or nothing came of it
constexpr int kExitUsage = 2;   // the command line is wrong

// Pixels of a paper length at a resolution, rounded.
std::int32_t PaperPixels(double millimetres, int dpi);

#endif  // OUTPUT_PRINT_HOST_TOOL_KXOP_ARGUMENTS_H

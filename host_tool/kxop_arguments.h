#ifndef OUTPUT_PRINT_HOST_TOOL_KXOP_ARGUMENTS_H
#define OUTPUT_PRINT_HOST_TOOL_KXOP_ARGUMENTS_H

#include <cstdint>
#include <string>
#include <vector>

enum class Verb { Preview, TestPrint, Print, State };

struct Paper {
  const char* name;
  double widthMm;
  double heightMm;
};

struct KxopCommand {
  Verb verb = Verb::State;
  std::int32_t kind = 0;
  std::string paramsFile;  // empty: the record's defaults
  int dpi = 150;
  Paper paper = {"A4", 210.0, 297.0};
  bool landscape = false;
  std::string outDir;
  std::string jobFile;  // "-" for standard input
};

struct ParsedArguments {
  bool ok = false;
  KxopCommand command;
  std::string error;  // what was wrong, for the user
};

// Parses the arguments after the program name.
ParsedArguments ParseKxopArguments(const std::vector<std::string>& arguments);

std::string KxopUsage();

// Pixels of a paper length at a resolution, rounded.
std::int32_t PaperPixels(double millimetres, int dpi);

#endif  // OUTPUT_PRINT_HOST_TOOL_KXOP_ARGUMENTS_H

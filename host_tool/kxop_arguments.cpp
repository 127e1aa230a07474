#include "kxop_arguments.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr Paper kPapers[] = {
    {"A4", 210.0, 297.0}, {"A3", 297.0, 420.0}, {"Letter", 215.9, 279.4}};

bool ParseInt(const std::string& text, long low, long high, long& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtol(text.c_str(), &end, 10);
  return *end == '\0' && value >= low && value <= high;
}

ParsedArguments Fail(const std::string& error) {
  ParsedArguments parsed;
  parsed.error = error;
  return parsed;
}

// One option of preview or testprint at arguments[i]; moves i past its
// value. Returns what is wrong, or nothing.
std::string ParseSheetOption(const std::vector<std::string>& arguments, std::size_t& i,
                             KxopCommand& command, bool preview) {
  const std::string& option = arguments[i];
  if (preview && option == "--landscape") {
    command.landscape = true;
    return {};
  }
  if (i + 1 >= arguments.size()) return option + " needs a value";
  const std::string& value = arguments[++i];
  long number = 0;
  if (option == "--kind") {
    if (!ParseInt(value, 0, 5, number)) return "--kind takes a number from 0 to 5";
    command.kind = static_cast<std::int32_t>(number);
  } else if (option == "--params") {
    command.paramsFile = value;
  } else if (preview && option == "--dpi") {
    if (!ParseInt(value, 36, 1200, number)) return "--dpi takes a number from 36 to 1200";
    command.dpi = static_cast<int>(number);
  } else if (preview && option == "--paper") {
    for (const Paper& paper : kPapers)
      if (value == paper.name) {
        command.paper = paper;
        return {};
      }
    return "--paper takes A4, A3 or Letter";
  } else if (preview && option == "--out") {
    command.outDir = value;
  } else {
    return "unknown option " + option;
  }
  return {};
}

}  // namespace

std::int32_t PaperPixels(double millimetres, int dpi) {
  return static_cast<std::int32_t>(std::lround(millimetres / 25.4 * dpi));
}

ParsedArguments ParseKxopArguments(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return Fail("no command given");
  ParsedArguments parsed;
  KxopCommand& command = parsed.command;
  const std::string& verb = arguments[0];
  if (verb == "state") {
    if (arguments.size() != 1) return Fail("state takes no arguments");
    command.verb = Verb::State;
  } else if (verb == "print") {
    if (arguments.size() != 2) return Fail("print takes one job description file, or -");
    command.verb = Verb::Print;
    command.jobFile = arguments[1];
  } else if (verb == "preview" || verb == "testprint") {
    const bool preview = verb == "preview";
    command.verb = preview ? Verb::Preview : Verb::TestPrint;
    bool kindGiven = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
      kindGiven = kindGiven || arguments[i] == "--kind";
      const std::string error = ParseSheetOption(arguments, i, command, preview);
      if (!error.empty()) return Fail(error);
    }
    if (!kindGiven) return Fail(verb + " needs --kind");
    if (preview && command.outDir.empty()) return Fail("preview needs --out");
  } else {
    return Fail("unknown command " + verb);
  }
  parsed.ok = true;
  return parsed;
}

std::string KxopUsage() {
  return "usage: kxop preview --kind K [--params FILE] [--dpi N] [--paper A4|A3|Letter] "
         "[--landscape] --out DIR\n"
         "       kxop testprint --kind K [--params FILE]\n"
         "       kxop print JOB.xml|-\n"
         "       kxop state\n";
}

// The glyph maker's code arguments, one a line of the input. Besides never
// failing the parser must keep its rules:
// - what it takes are codes up to U+10FFFF, and an error always says why;
// - the arguments mean what the one argument joining them with commas means;
// - the requests it took, written back as SOURCE=CODE items, parse to the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "code_arguments.h"
#include "fuzz_check.h"

namespace {

using glyph_maker::CodeRequest;
using glyph_maker::ParsedCodes;

// A full range takes a million codes; a few lines show every rule.
constexpr std::size_t kLongestInput = 64;
constexpr std::size_t kMostRequestsWrittenBack = 4096;

bool SameRequests(const std::vector<CodeRequest>& a, const std::vector<CodeRequest>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].sourceCode != b[i].sourceCode || a[i].code != b[i].code) return false;
  }
  return true;
}

std::vector<std::string> LinesOf(const std::string& input) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = input.find('\n', start);
    lines.push_back(input.substr(start, end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

std::string Joined(const std::vector<std::string>& arguments) {
  std::string joined;
  for (const std::string& argument : arguments) joined += (joined.empty() ? "" : ",") + argument;
  return joined;
}

std::string WrittenBack(const std::vector<CodeRequest>& requests) {
  std::string text;
  for (const CodeRequest& request : requests) {
    char item[32];
    std::snprintf(item, sizeof item, "%s%X=U+%x", text.empty() ? "" : ",",
                  static_cast<unsigned>(request.sourceCode), static_cast<unsigned>(request.code));
    text += item;
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kLongestInput) return 0;
  const std::vector<std::string> arguments =
      LinesOf(std::string(reinterpret_cast<const char*>(data), size));
  const ParsedCodes parsed = glyph_maker::parseCodeArguments(arguments);
  if (!parsed.selection) {
    FUZZ_CHECK(!parsed.error.empty());
    return 0;
  }
  if (parsed.selection->all) {
    FUZZ_CHECK(arguments.size() == 1 && parsed.selection->requests.empty());
    return 0;
  }
  const std::vector<CodeRequest>& requests = parsed.selection->requests;
  FUZZ_CHECK(!requests.empty());
  for (const CodeRequest& request : requests) {
    FUZZ_CHECK(request.sourceCode <= suite::kMaxCode && request.code <= suite::kMaxCode);
  }
  const ParsedCodes joined = glyph_maker::parseCodeArguments({Joined(arguments)});
  FUZZ_CHECK(joined.selection && SameRequests(joined.selection->requests, requests));
  if (requests.size() <= kMostRequestsWrittenBack) {
    const ParsedCodes again = glyph_maker::parseCodeArguments({WrittenBack(requests)});
    FUZZ_CHECK(again.selection && SameRequests(again.selection->requests, requests));
  }
  return 0;
}

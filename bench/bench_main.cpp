// op_bench: how far output_print is from the floors its work allows
// (bench/README.md). Usage: op_bench [--rounds N] [SECTION...]; without
// sections it runs every one this build has.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "sections.h"

namespace {

constexpr int kLeastRounds = 5;

int Usage() {
  std::fprintf(stderr, "usage: op_bench [--rounds N] [SECTION...]\nsections:");
  for (const Section& section : Sections()) std::fprintf(stderr, " %s", section.name);
  std::fprintf(stderr, "\nN is at least %d (the default).\n", kLeastRounds);
  return 2;
}

const Section* FindSection(const char* name) {
  for (const Section& section : Sections())
    if (std::strcmp(section.name, name) == 0) return &section;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = kLeastRounds;
  std::vector<const Section*> chosen;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
      rounds = std::atoi(argv[++i]);
      if (rounds < kLeastRounds) return Usage();
    } else if (const Section* section = FindSection(argv[i])) {
      chosen.push_back(section);
    } else {
      return Usage();
    }
  }
  if (chosen.empty())
    for (const Section& section : Sections()) chosen.push_back(&section);
  bool ok = true;
  for (const Section* section : chosen) {
    ok = section->run(rounds) && ok;
    std::fflush(stdout);
  }
  return ok ? 0 : 1;
}

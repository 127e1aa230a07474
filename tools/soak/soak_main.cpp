// soak: runs library-check jobs, previews and test prints for a long time in
// one process and shows whether GDI objects, handles, memory, fonts or files
// pile up. "--cycle" only loads and frees one DLL, to find what leaks.
#include <cstdio>
#include <cwchar>
#include <string>

#include "module_cycle.h"
#include "soak_run.h"

namespace {

constexpr char kUsage[] =
    "usage: soak ROUNDS [--minutes M] --fixtures DIR\n"
    "       soak --minutes M --fixtures DIR\n"
    "       soak --cycle DLL COUNT\n"
    "A round is a printing job (the six kinds in turn), a job that fails at once, a preview\n"
    "and a test print. DIR holds the glyph fixtures (tests/windows/fixtures).\n";

int Usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

bool ReadNumber(const wchar_t* text, double& number) {
  wchar_t* end = nullptr;
  number = std::wcstod(text, &end);
  return end != text && *end == L'\0' && number > 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  double number = 0;
  if (argc == 4 && std::wstring(argv[1]) == L"--cycle") {
    if (!ReadNumber(argv[3], number)) return Usage();
    return CycleModule(argv[2], static_cast<int>(number));
  }
  SoakOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::wstring argument = argv[i];
    if (argument == L"--minutes" && i + 1 < argc && ReadNumber(argv[i + 1], number)) {
      options.minutes = number;
      ++i;
    } else if (argument == L"--fixtures" && i + 1 < argc) {
      options.fixtures = std::wstring(argv[++i]) + L"\\";
    } else if (ReadNumber(argv[i], number) && options.rounds == 0) {
      options.rounds = static_cast<int>(number);
    } else {
      return Usage();
    }
  }
  if (options.fixtures.empty() || (options.rounds == 0 && options.minutes == 0)) return Usage();
  return RunSoak(options);
}

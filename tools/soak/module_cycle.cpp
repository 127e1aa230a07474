/*
 * Loads and frees one DLL in a loop and prints a counter row before the first cycle, at regular
 * steps and after the last.
 */
#include "module_cycle.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>

#include "counter_table.h"

namespace {

void Row(int cycle) {
  char leading[32];
  std::snprintf(leading, sizeof(leading), "%8d", cycle);
  PrintCountersRow(leading, TakeSnapshot());
}

}  // namespace

int CycleModule(const std::wstring& name, int cycles) {
  PrintCountersHeader("   cycle");
  Row(0);
  // Often enough that a run that aborts shows how far it came.
  const int step = std::clamp(cycles / 4, 1, 100);
  for (int cycle = 1; cycle <= cycles; ++cycle) {
    HMODULE module = LoadLibraryW(name.c_str());
    if (module == nullptr) {
      std::fprintf(stderr, "soak: cycle %d: LoadLibrary failed (%lu)\n", cycle, GetLastError());
      return 1;
    }
    FreeLibrary(module);
    // For 450 cycles, 112 is capped to a step of 100, so rows come at 100, 200, 300, 400 and 450.
    if (cycle % step == 0 || cycle == cycles) Row(cycle);
  }
  return 0;
}

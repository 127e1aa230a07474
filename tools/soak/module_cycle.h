// Loads and frees one DLL again and again, as each library-check job does
// with the font-building library, and shows what the process keeps.
#ifndef OUTPUT_PRINT_TOOLS_SOAK_MODULE_CYCLE_H
#define OUTPUT_PRINT_TOOLS_SOAK_MODULE_CYCLE_H

#include <string>

// 0, or 1 when the DLL does not load.
int CycleModule(const std::wstring& name, int cycles);

#endif  // OUTPUT_PRINT_TOOLS_SOAK_MODULE_CYCLE_H

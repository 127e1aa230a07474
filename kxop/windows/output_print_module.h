#ifndef OUTPUT_PRINT_KXOP_WINDOWS_OUTPUT_PRINT_MODULE_H
#define OUTPUT_PRINT_KXOP_WINDOWS_OUTPUT_PRINT_MODULE_H

#include <windows.h>

// output_print.dll, loaded by name as the suite's client loads it.
struct OutputPrint {
  HMODULE module = LoadLibraryW(L"output_print.dll");
  OutputPrint() = default;
  OutputPrint(const OutputPrint&) = delete;
  OutputPrint& operator=(const OutputPrint&) = delete;
  ~OutputPrint() {
    if (module != nullptr) FreeLibrary(module);
  }
  // An export by name, or null.
  template <typename Function>
  Function* Get(const char* name) const {
    return module == nullptr
               ? nullptr
               : reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
  }
};

#endif  // OUTPUT_PRINT_KXOP_WINDOWS_OUTPUT_PRINT_MODULE_H

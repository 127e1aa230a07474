/*
 * Holds one reference to the library for the object's lifetime and hands out typed pointers to
 * three of its exports, each looked up by name when asked for. Such a pointer must not be called
 * after the object is gone, because the destructor gives the reference back.
 */
#ifndef OUTPUT_PRINT_TESTS_OUTPUT_PRINT_DLL_H
#define OUTPUT_PRINT_TESTS_OUTPUT_PRINT_DLL_H

#include <windows.h>

#include "output_print.h"

// output_print.dll loaded by name, as a host loads it; the exports are null
// when it does not load.
class OutputPrintDll {
 public:
  OutputPrintDll() : module_(LoadLibraryW(L"output_print.dll")) {}
  // A copy would hold the same handle and free it a second time.
  OutputPrintDll(const OutputPrintDll&) = delete;
  OutputPrintDll& operator=(const OutputPrintDll&) = delete;
  ~OutputPrintDll() {
    if (module_ != nullptr) FreeLibrary(module_);
  }

  decltype(&KXOP_Preview) Preview() const {
    return Export<decltype(&KXOP_Preview)>("KXOP_Preview");
  }
  decltype(&KXOP_TestPrinter) TestPrinter() const {
    return Export<decltype(&KXOP_TestPrinter)>("KXOP_TestPrinter");
  }
  decltype(&KXOP_Printer) Printer() const {
    return Export<decltype(&KXOP_Printer)>("KXOP_Printer");
  }

 private:
  template <typename Function>
  Function Export(const char* name) const {
    if (module_ == nullptr) return nullptr;
    // A name the loaded DLL does not export gives null too.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module_, name)));
  }

  HMODULE module_;
};

#endif  // OUTPUT_PRINT_TESTS_OUTPUT_PRINT_DLL_H

#ifndef OUTPUT_PRINT_PLATFORM_MODULE_H
#define OUTPUT_PRINT_PLATFORM_MODULE_H

#include <string>

// A loaded dynamic library (a DLL); null when loading failed.
using ModuleHandle = void*;

ModuleHandle OpenLibraryModule(const std::u16string& path);
void CloseLibraryModule(ModuleHandle module);
// The exported function of that name, or null.
void* LibraryFunction(ModuleHandle module, const char* name);

// The directory of the host process's executable, with its backslash.
std::u16string ApplicationDirectory();

#endif  // OUTPUT_PRINT_PLATFORM_MODULE_H

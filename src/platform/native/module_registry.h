#ifndef OUTPUT_PRINT_PLATFORM_NATIVE_MODULE_REGISTRY_H
#define OUTPUT_PRINT_PLATFORM_NATIVE_MODULE_REGISTRY_H

#include <map>
#include <string>

// Natively no library is loaded from disk: a library is a table of functions
// that a test registers under its file name, and OpenLibraryModule finds it
// by the last part of a path, whatever the directory. A module opened keeps
// the functions it was opened with.
using ModuleFunctions = std::map<std::string, void*>;

void RegisterModule(const std::u16string& fileName, ModuleFunctions functions);
void UnregisterModule(const std::u16string& fileName);

#endif  // OUTPUT_PRINT_PLATFORM_NATIVE_MODULE_REGISTRY_H

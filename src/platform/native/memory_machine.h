#ifndef OUTPUT_PRINT_PLATFORM_NATIVE_MEMORY_MACHINE_H
#define OUTPUT_PRINT_PLATFORM_NATIVE_MEMORY_MACHINE_H

#include <string>
#include <vector>

// The native stand-in for the machine a job runs on, behind System(): files,
// profile files and private font registrations, all in memory, under Windows
// paths. Paths are compared as Windows compares them: made full (fullPath
// resolves "." and "..", relative paths against C:\) and ASCII letters
// without regard to case. Directories need not be made first.

// Puts a file, replacing one at that path.
void PutMemoryFile(const std::u16string& path, std::string bytes);

// The names of the files directly in directory (ending with a backslash).
std::vector<std::u16string> MemoryFilesIn(const std::u16string& directory);

// The fonts registered for the process, one entry per registration.
std::vector<std::u16string> RegisteredPrivateFonts();

// Forgets every file, profile and registration.
void ClearMemoryMachine();

#endif  // OUTPUT_PRINT_PLATFORM_NATIVE_MEMORY_MACHINE_H

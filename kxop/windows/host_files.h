#ifndef OUTPUT_PRINT_KXOP_WINDOWS_HOST_FILES_H
#define OUTPUT_PRINT_KXOP_WINDOWS_HOST_FILES_H

#include <optional>
#include <string>
#include <vector>

#include "job_check.h"

// The bytes of a file, or nothing when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::wstring& path);

bool IsFile(const std::wstring& path);

// The names of the files (or, with folders, of the folders) in folder
// (ending with a backslash) that match a pattern such as "*.otf".
std::vector<std::wstring> FilesMatching(const std::wstring& folder, const wchar_t* pattern,
                                        bool folders = false);

// What to tell the user when the component's input or temporary directory
// is missing (the folder, and how to make it), or nothing when both exist.
std::optional<std::wstring> MissingJobFolder();

// Whether the system has a default printer, which every printed document
// goes to.
bool HasDefaultPrinter();

// The input directory of the component, for the job check.
InputFolder ComponentInputFolder();

#endif  // OUTPUT_PRINT_KXOP_WINDOWS_HOST_FILES_H

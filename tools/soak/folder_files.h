// Plain files of a folder given with its trailing backslash.
#ifndef OUTPUT_PRINT_TOOLS_SOAK_FOLDER_FILES_H
#define OUTPUT_PRINT_TOOLS_SOAK_FOLDER_FILES_H

#include <string>
#include <vector>

// The names of the files (not folders) that match pattern.
std::vector<std::wstring> FileNames(const std::wstring& folder, const wchar_t* pattern = L"*");

// Deletes the files that match pattern; returns how many went.
int DeleteFiles(const std::wstring& folder, const wchar_t* pattern = L"*");

#endif  // OUTPUT_PRINT_TOOLS_SOAK_FOLDER_FILES_H

#ifndef OUTPUT_PRINT_KXOP_WINDOWS_CHILD_PROGRAM_H
#define OUTPUT_PRINT_KXOP_WINDOWS_CHILD_PROGRAM_H

#include <string>
#include <vector>

// What a program beside kxop.exe printed and how it ended.
struct ChildRun {
  bool started = false;
  unsigned long status = 0;
  std::string out;  // its standard output, bytes as written
  std::string err;  // its standard error
};

// Runs program (a file name in kxop.exe's folder) with the arguments (ANSI)
// and waits for it, its standard output and error captured.
ChildRun RunBeside(const std::wstring& program, const std::vector<std::string>& arguments);

// The full path of a program in kxop.exe's folder.
std::wstring BesideKxop(const std::wstring& program);

#endif  // OUTPUT_PRINT_KXOP_WINDOWS_CHILD_PROGRAM_H

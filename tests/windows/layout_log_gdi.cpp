// The layout cases drawn on the printer through GDI (the default printer of
// the test environment), with the font a job would print registered for
// the process as a job registers it:
//   op_layout_log_gdi.exe FONT LOG
// writes the log to LOG; the printed pages are spooled as every document.
#include <windows.h>

#include <fstream>
#include <iostream>
#include <string>

#include "layout_cases.h"

namespace {

std::wstring Wide(const char* text) {
  std::wstring wide(MAX_PATH, L'\0');
  const int n = MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), MAX_PATH);
  wide.resize(n > 0 ? static_cast<std::size_t>(n - 1) : 0);
  return wide;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: op_layout_log_gdi.exe FONT LOG\n";
    return 2;
  }
  const std::wstring font = Wide(argv[1]);
  if (AddFontResourceExW(font.c_str(), FR_PRIVATE, nullptr) == 0) {
    std::cerr << "cannot register " << argv[1] << "\n";
    return 1;
  }
  std::ofstream log(argv[2], std::ios::binary);
  const bool drawn = LogLayoutCases(log);
  log.close();
  RemoveFontResourceExW(font.c_str(), FR_PRIVATE, nullptr);
  if (!drawn || !log) std::cerr << "the cases could not all be drawn and logged\n";
  return drawn && log ? 0 : 1;
}

// The layout cases drawn on the printer through GDI (the default printer of
// the test environment):
//   op_layout_log_gdi.exe FILE
// writes the log to FILE; the printed pages are spooled as every document.
#include <fstream>
#include <iostream>

#include "layout_cases.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: op_layout_log_gdi.exe FILE\n";
    return 2;
  }
  std::ofstream log(argv[1], std::ios::binary);
  const bool drawn = LogLayoutCases(log);
  log.close();
  if (!drawn || !log) std::cerr << "the cases could not all be drawn and logged\n";
  return drawn && log ? 0 : 1;
}

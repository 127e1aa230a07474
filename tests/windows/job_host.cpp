// A host of its own for the tests of jobs in several processes: runs the job
// description given as its one argument through KXOP_Printer of
// output_print.dll, loaded by name, and exits with the result.
#include "output_print_dll.h"

int main(int argc, char** argv) {
  constexpr int kUsage = 1000;
  if (argc != 2) return kUsage;
  OutputPrintDll dll;
  auto* printer = dll.Printer();
  if (printer == nullptr) return kUsage + 1;
  return printer(argv[1]);
}

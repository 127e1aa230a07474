#ifndef OUTPUT_PRINT_KXOP_WINDOWS_DIAGNOSTICS_LOG_H
#define OUTPUT_PRINT_KXOP_WINDOWS_DIAGNOSTICS_LOG_H

#include <string>
#include <vector>

// The lines output_print.dll writes about its failing calls (the call, its
// value, the file, font or document), gathered while this object lives: it
// names a temporary file of its own in OUTPUT_PRINT_LOG, and takes the
// variable and the file away again when it goes, or when the process ends.
class DiagnosticsLog {
 public:
  DiagnosticsLog();
  DiagnosticsLog(const DiagnosticsLog&) = delete;
  DiagnosticsLog& operator=(const DiagnosticsLog&) = delete;
  ~DiagnosticsLog();

  // The lines written since the last Take, in order; the file is emptied.
  std::vector<std::wstring> Take();

 private:
  void* file_ = nullptr;  // none when no temporary file could be made
};

#endif  // OUTPUT_PRINT_KXOP_WINDOWS_DIAGNOSTICS_LOG_H

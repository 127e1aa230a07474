/*
 * Formats each reported failure at once and keeps it in one process-wide vector, which readers
 * receive as a copy.
 */
#include "platform/diagnostics.h"
#include "platform/native/recorded_diagnostics.h"

namespace {

std::vector<std::u16string>& Lines() {
  static std::vector<std::u16string> lines;
  return lines;
}

}  // namespace

void ReportFailedCall(const FailedCall& failure) { Lines().push_back(FailedCallLine(failure)); }

std::vector<std::u16string> RecordedDiagnostics() { return Lines(); }

void ClearRecordedDiagnostics() { Lines().clear(); }

#ifndef OUTPUT_PRINT_PLATFORM_NATIVE_RECORDED_DIAGNOSTICS_H
#define OUTPUT_PRINT_PLATFORM_NATIVE_RECORDED_DIAGNOSTICS_H

#include <string>
#include <vector>

// The lines ReportFailedCall was given, in order, since the last clearing.
std::vector<std::u16string> RecordedDiagnostics();
void ClearRecordedDiagnostics();

#endif  // OUTPUT_PRINT_PLATFORM_NATIVE_RECORDED_DIAGNOSTICS_H

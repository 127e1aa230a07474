// The four exports. No exception may leave them: with this toolchain one that
// crosses an extern "C" boundary terminates the host.
#include <new>

#include "entry/preview.h"
#include "entry/printer_state.h"
#include "job/job_driver.h"
#include "job/job_results.h"
#include "job/test_printer.h"
#include "output_print.h"

namespace {

constexpr ResultCode kStateUnreadable = 94;

}  // namespace

extern "C" {

void OUTPUT_PRINT_CALL KXOP_Preview(DrawingSurface* surface, const SampleParams* params,
                                    std::int32_t* columnCapacity) {
  try {
    PreviewSheet(surface, params, columnCapacity);
  } catch (...) {
  }
}

void OUTPUT_PRINT_CALL KXOP_TestPrinter(const SampleParams* params) {
  try {
    PrintTestSheet(params);
  } catch (...) {
  }
}

ResultCode OUTPUT_PRINT_CALL KXOP_Printer(const char* jobXml) {
  try {
    return RunLibraryCheckJob(jobXml);
  } catch (const std::bad_alloc&) {
    return kOutOfMemory;
  } catch (...) {
    return kUnknownError;
  }
}

ResultCode OUTPUT_PRINT_CALL KXOP_PrinterState() {
  try {
    return QueryPrinterState(kSamplePrinterName);
  } catch (...) {
    return kStateUnreadable;
  }
}

}  // extern "C"

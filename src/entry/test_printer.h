#ifndef OUTPUT_PRINT_ENTRY_TEST_PRINTER_H
#define OUTPUT_PRINT_ENTRY_TEST_PRINTER_H

#include "output_print.h"

// Prints the sheet of kind params->sampleType as the document "Testing",
// page filter on; kind 5, unknown kinds and a sheet that cannot be drawn
// print nothing.
void PrintTestSheet(const SampleParams* params);

#endif  // OUTPUT_PRINT_ENTRY_TEST_PRINTER_H

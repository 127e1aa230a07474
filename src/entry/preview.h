#ifndef OUTPUT_PRINT_ENTRY_PREVIEW_H
#define OUTPUT_PRINT_ENTRY_PREVIEW_H

#include <cstdint>

#include "output_print.h"

// Draws every page of the sheet of params->sampleType on surface, filter off.
void PreviewSheet(DrawingSurface* surface, const SampleParams* params,
                  std::int32_t* columnCapacity);

#endif  // OUTPUT_PRINT_ENTRY_PREVIEW_H

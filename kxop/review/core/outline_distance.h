#ifndef OUTPUT_PRINT_KXOP_REVIEW_CORE_OUTLINE_DISTANCE_H
#define OUTPUT_PRINT_KXOP_REVIEW_CORE_OUTLINE_DISTANCE_H

#include "glyph_set.h"
#include "outline_raster.h"

// The largest distance, in pixels, between two outlines drawn at their
// origins, each scaled by its factor (pixels per font unit): the farthest
// any point of either outline (its curves flattened within a twentieth of a
// pixel, taken every half pixel) lies from the other outline, counting the
// points inside `within`, where the two are drawn differently, and the
// outlines inside `limit`, where they are drawn at all. When one of them
// has nothing inside `limit` it is the farthest the other's points there
// lie from the origin.
double LargestDistance(const suite::Glyph& a, double scaleA, const suite::Glyph& b, double scaleB,
                       const PixelWindow& within, const PixelWindow& limit);

#endif  // OUTPUT_PRINT_KXOP_REVIEW_CORE_OUTLINE_DISTANCE_H

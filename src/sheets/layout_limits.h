#ifndef OUTPUT_PRINT_SHEETS_LAYOUT_LIMITS_H
#define OUTPUT_PRINT_SHEETS_LAYOUT_LIMITS_H

#include <cstdint>

// The device range a sheet lays out in. Page sides, text extents, row pitches
// and block widths are at most kMaxExtent, so that the handful of them that a
// layout adds up stays far inside 32 bits; no page or font comes near it.
// Coordinates that parameters scale (guides, design box, frame width) stay
// within kMaxCoordinate either way.
constexpr std::int32_t kMaxExtent = 1 << 26;
constexpr std::int32_t kMaxCoordinate = 1 << 30;

bool IsExtent(std::int64_t length);
bool IsCoordinate(std::int64_t coordinate);
// Whether a value computed in floating point is finite and truncates toward
// zero to low..high. The truncation itself stays with the caller.
bool TruncatesWithin(double value, double low, double high);
bool TruncatesToExtent(double length);
bool TruncatesToCoordinate(double coordinate);

#endif  // OUTPUT_PRINT_SHEETS_LAYOUT_LIMITS_H

/*
 * Range tests, bounds included, on values still in 64 bits or floating point.
 */
#include "sheets/layout_limits.h"

bool IsExtent(std::int64_t length) { return length >= 0 && length <= kMaxExtent; }

bool IsCoordinate(std::int64_t coordinate) {
  return coordinate >= -kMaxCoordinate && coordinate <= kMaxCoordinate;
}

bool TruncatesWithin(double value, double low, double high) {
  // False for NaN as well.
  return value > low - 1.0 && value < high + 1.0;
}

bool TruncatesToExtent(double length) { return TruncatesWithin(length, 0.0, kMaxExtent); }

bool TruncatesToCoordinate(double coordinate) {
  return TruncatesWithin(coordinate, -kMaxCoordinate, kMaxCoordinate);
}

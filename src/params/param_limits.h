#ifndef OUTPUT_PRINT_PARAMS_PARAM_LIMITS_H
#define OUTPUT_PRINT_PARAMS_PARAM_LIMITS_H

#include <cstdint>

// Each copy is a document of its own that blocks the host while it spools;
// reviewers print one or a few. Past this a job refuses its description, so
// that a slip of the keyboard cannot hold the host for hours.
constexpr std::int32_t kMaxCopies = 99;

#endif  // OUTPUT_PRINT_PARAMS_PARAM_LIMITS_H

#ifndef OUTPUT_PRINT_FUZZ_FUZZ_CHECK_H
#define OUTPUT_PRINT_FUZZ_FUZZ_CHECK_H

#include <cstdio>
#include <cstdlib>

// A property a fuzz target checks: when it does not hold, the input is a
// finding. Unlike assert it stays on in every build type.
#define FUZZ_CHECK(condition)                                                               \
  do {                                                                                      \
    if (!(condition)) {                                                                     \
      std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                         \
    }                                                                                       \
  } while (false)

#endif  // OUTPUT_PRINT_FUZZ_FUZZ_CHECK_H

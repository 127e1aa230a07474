#ifndef OUTPUT_PRINT_ENTRY_RESULT_TABLE_H
#define OUTPUT_PRINT_ENTRY_RESULT_TABLE_H

#include <cstdint>

#include "output_print.h"

struct ResultEntry {
  ResultCode code;
  std::int32_t flag;
  const char* message;  // GBK
};

constexpr int kResultCount = 100;

// Row n holds code n.
extern const ResultEntry kResultTable[kResultCount];

#endif  // OUTPUT_PRINT_ENTRY_RESULT_TABLE_H

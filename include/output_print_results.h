// The result codes by name and the table of their messages, both made from
// the rows of output_print_result_rows.h. A host includes this header to show
// what a result means.
#ifndef OUTPUT_PRINT_RESULTS_H
#define OUTPUT_PRINT_RESULTS_H

#include <cstdint>

#include "output_print.h"

#define OUTPUT_PRINT_RESULT(name, code, flag, message) inline constexpr ResultCode name = code;
#include "output_print_result_rows.h"
#undef OUTPUT_PRINT_RESULT

struct ResultEntry {
  ResultCode code;
  std::int32_t flag;    // a class of the entry; the component gives it no meaning
  const char* message;  // GBK
};

// Row n holds code n.
inline constexpr ResultEntry kResultTable[] = {
#define OUTPUT_PRINT_RESULT(name, code, flag, message) {code, flag, message},
#include "output_print_result_rows.h"
#undef OUTPUT_PRINT_RESULT
};
inline constexpr int kResultCount = static_cast<int>(sizeof kResultTable / sizeof kResultTable[0]);

#endif  // OUTPUT_PRINT_RESULTS_H

// The code list decoder as it was written first: a string per line, a
// conversion per line, each rule a step of its own. Slow and plain, it is
// the reference that the one-pass decoder must agree with on every input.
#ifndef OUTPUT_PRINT_TESTS_CODE_LIST_REFERENCE_H
#define OUTPUT_PRINT_TESTS_CODE_LIST_REFERENCE_H

#include <string>

#include "sheets/code_list.h"

// As DecodeCodeList: appends the codes of a code list file's bytes and
// returns how many.
int ReferenceDecodeCodeList(const std::string& bytes, CodeList& codes);

#endif  // OUTPUT_PRINT_TESTS_CODE_LIST_REFERENCE_H

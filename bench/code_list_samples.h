// The benchmark's code list files: the same codes, one a line, in every
// encoding and form a code list file may take, each with the bare loop that
// decodes just such a file.
#ifndef OUTPUT_PRINT_BENCH_CODE_LIST_SAMPLES_H
#define OUTPUT_PRINT_BENCH_CODE_LIST_SAMPLES_H

#include <string>
#include <vector>

#include "sheets/code_list.h"

struct CodeListSample {
  const char* name;  // "UTF-16 LE text"
  std::string bytes;
  void (*bareLoop)(const std::string& bytes, CodeList& codes);
};

// Files of lines lines each, CR LF line ends. Hexadecimal lines hold codes
// of four and five digits; text lines one character, every eighth above
// U+FFFF where the encoding has such characters (GBK text is GB 2312 hanzi).
std::vector<CodeListSample> CodeListSamples(std::size_t lines);

#endif  // OUTPUT_PRINT_BENCH_CODE_LIST_SAMPLES_H

#include "code_lines.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "code_lists/code_list_decoder.h"

std::string CodeLines(const std::string& bytes) {
  std::vector<std::uint32_t> codes;
  DecodeCodeList(bytes, codes);
  std::string lines;
  for (std::uint32_t code : codes) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%04X\n", code);
    lines += hex;
  }
  return lines;
}

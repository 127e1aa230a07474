/*
 * Decodes a code list's bytes to numbers and formats these as lines of text.
 */
#include "code_lines.h"

#include <cstdio>

#include "code_lists/code_list_decoder.h"

std::string CodeLines(const std::string& bytes) {
  std::vector<std::uint32_t> codes;
  DecodeCodeList(bytes, codes);
  return HexLines(codes);
}

std::string HexLines(const std::vector<std::uint32_t>& codes) {
  std::string lines;
  for (const std::uint32_t code : codes) {
    char hex[16];
    // Four digits are the least, not the most: 0x41 gives 0041, 0x20000 gives 20000.
    std::snprintf(hex, sizeof hex, "%04X\n", static_cast<unsigned>(code));
    lines += hex;
  }
  return lines;
}

std::string GivesNoCodes(const std::string& file) {
  return file + " gives no codes (one hexadecimal code a line, or text)";
}

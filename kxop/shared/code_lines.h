#ifndef OUTPUT_PRINT_KXOP_SHARED_CODE_LINES_H
#define OUTPUT_PRINT_KXOP_SHARED_CODE_LINES_H

#include <cstdint>
#include <string>
#include <vector>

// kxop codes: the codes a job reads from a code list file's bytes, one
// hexadecimal code a line ("4E00\n"); empty when it gives none.
std::string CodeLines(const std::string& bytes);

// Codes one hexadecimal code a line, as CodeLines writes them and the glyph
// maker's --codes-file reads them.
std::string HexLines(const std::vector<std::uint32_t>& codes);

// What kxop says of a code list file (named so) that gives no codes.
std::string GivesNoCodes(const std::string& file);

#endif  // OUTPUT_PRINT_KXOP_SHARED_CODE_LINES_H

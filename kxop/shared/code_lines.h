#ifndef OUTPUT_PRINT_KXOP_SHARED_CODE_LINES_H
#define OUTPUT_PRINT_KXOP_SHARED_CODE_LINES_H

#include <string>

// kxop codes: the codes a job reads from a code list file's bytes, one
// hexadecimal code a line ("4E00\n"); empty when it gives none.
std::string CodeLines(const std::string& bytes);

#endif  // OUTPUT_PRINT_KXOP_SHARED_CODE_LINES_H

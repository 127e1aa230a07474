#ifndef OUTPUT_PRINT_CODE_LISTS_UTF8_DECODER_H
#define OUTPUT_PRINT_CODE_LISTS_UTF8_DECODER_H

#include <string>

// The code points of UTF-8 bytes; every ill-formed sequence (overlong,
// surrogate, beyond U+10FFFF, cut short) gives one U+FFFD.
std::u32string DecodeUtf8(const std::string& bytes);

#endif  // OUTPUT_PRINT_CODE_LISTS_UTF8_DECODER_H

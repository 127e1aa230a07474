#ifndef OUTPUT_PRINT_CODE_LISTS_CODE_LIST_DECODER_H
#define OUTPUT_PRINT_CODE_LISTS_CODE_LIST_DECODER_H

#include <cstdint>
#include <string>
#include <vector>

// Appends the codes of a code list file's bytes and returns how many, in one
// pass over the bytes. The first line tells the encoding (UTF-16 either
// order, UTF-8, else the ANSI code page) and the form (hexadecimal numbers,
// one per line, or the characters themselves); what does not fit is skipped.
int DecodeCodeList(const std::string& bytes, std::vector<std::uint32_t>& codes);

enum class CodeListEncoding { Ansi, Utf8, Utf16Le, Utf16Be };

// The encoding a code list file's first two bytes tell.
CodeListEncoding CodeListEncodingOf(unsigned char first, unsigned char second);

#endif  // OUTPUT_PRINT_CODE_LISTS_CODE_LIST_DECODER_H

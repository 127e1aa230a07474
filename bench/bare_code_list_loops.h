// The plainest loops that decode the benchmark's code list files: they know
// the file's encoding and form beforehand and take every line as well
// formed, so they are the floor a reader of such a file can reach.
#ifndef OUTPUT_PRINT_BENCH_BARE_CODE_LIST_LOOPS_H
#define OUTPUT_PRINT_BENCH_BARE_CODE_LIST_LOOPS_H

#include <string>

#include "sheets/code_list.h"

// One hexadecimal number a line, in bytes (ANSI, or UTF-8 after its
// three-byte signature).
void BareAnsiHex(const std::string& bytes, CodeList& codes);
void BareUtf8Hex(const std::string& bytes, CodeList& codes);
// One hexadecimal number a line, in UTF-16 after the signature.
void BareUtf16LeHex(const std::string& bytes, CodeList& codes);
void BareUtf16BeHex(const std::string& bytes, CodeList& codes);

// Characters, line ends left out: GBK converted by the system code page in
// one call, UTF-8 after its signature, UTF-16 after its signature.
void BareAnsiText(const std::string& bytes, CodeList& codes);
void BareUtf8Text(const std::string& bytes, CodeList& codes);
void BareUtf16LeText(const std::string& bytes, CodeList& codes);
void BareUtf16BeText(const std::string& bytes, CodeList& codes);

#endif  // OUTPUT_PRINT_BENCH_BARE_CODE_LIST_LOOPS_H

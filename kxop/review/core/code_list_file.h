#ifndef OUTPUT_PRINT_KXOP_REVIEW_CORE_CODE_LIST_FILE_H
#define OUTPUT_PRINT_KXOP_REVIEW_CORE_CODE_LIST_FILE_H

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A code as a line of a code list file holds it: hexadecimal capitals, at
// least four digits ("4E2D", "20000").
std::string HexCode(uint32_t code);

// A code list file as jobs read it (their codesFile): one code per line in
// hexadecimal capitals, at least four digits, lines ending in CR LF.
std::string CodeListText(const std::vector<uint32_t>& codes);
bool WriteCodeListFile(const std::filesystem::path& path, const std::vector<uint32_t>& codes);

// The codes of a code list file in any form a job reads (hexadecimal lines
// or the characters themselves; ANSI, UTF-8 or UTF-16), in file order;
// nullopt when the file cannot be read.
std::optional<std::vector<uint32_t>> ReadCodeListFile(const std::filesystem::path& path);

#endif  // OUTPUT_PRINT_KXOP_REVIEW_CORE_CODE_LIST_FILE_H

/*
 * Writes codes to a file as hexadecimal text, one to a line, and reads such a file back through
 * DecodeCodeList.
 */
#include "code_list_file.h"

#include <cstdio>

#include "file_bytes.h"
#include "code_lists/code_list_decoder.h"

namespace review {

std::string codeListText(const std::vector<uint32_t>& codes) {
  std::string text;
  for (uint32_t code : codes) {
    char line[16];
    // At least four digits: 0x41 gives 0041, 0x20000 gives 20000. The longest line, eight digits
    // with CR, LF and the terminator, takes 11 of the 16 bytes.
    std::snprintf(line, sizeof line, "%04X\r\n", static_cast<unsigned>(code));
    text += line;
  }
  return text;
}

bool writeCodeListFile(const std::filesystem::path& path, const std::vector<uint32_t>& codes) {
  const std::string text = codeListText(codes);
  return suite::writeFileBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

std::optional<std::vector<uint32_t>> readCodeListFile(const std::filesystem::path& path) {
  const std::optional<std::vector<uint8_t>> bytes = suite::readFileBytes(path);
  if (!bytes) return std::nullopt;
  std::vector<uint32_t> codes;
  DecodeCodeList(std::string(bytes->begin(), bytes->end()), codes);
  return codes;
}

}  // namespace review

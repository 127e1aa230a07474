/*
 * Turns codes into the text of a code list file and back. Writing puts each code through HexCode
 * into one text and stores it in a single call; reading hands the file's bytes to DecodeCodeList.
 */
#include "code_list_file.h"

#include <cstdio>

#include "code_lists/code_list_decoder.h"
#include "file_bytes.h"

std::string HexCode(uint32_t code) {
  // Pads to four digits but cuts nothing: 0x41 gives "0041", 0x20000 gives "20000".
  char text[16];
  std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(code));
  return text;
}

std::string CodeListText(const std::vector<uint32_t>& codes) {
  std::string text;
  for (uint32_t code : codes) text += HexCode(code) + "\r\n";
  return text;
}

bool WriteCodeListFile(const std::filesystem::path& path, const std::vector<uint32_t>& codes) {
  const std::string text = CodeListText(codes);
  return suite::writeFileBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

std::optional<std::vector<uint32_t>> ReadCodeListFile(const std::filesystem::path& path) {
  const std::optional<std::vector<uint8_t>> bytes = suite::readFileBytes(path);
  if (!bytes) return std::nullopt;
  std::vector<uint32_t> codes;
  DecodeCodeList(std::string(bytes->begin(), bytes->end()), codes);
  return codes;
}

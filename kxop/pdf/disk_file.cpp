/*
 * Opens the file at its end so that the position gives the size, then rewinds and fills a string
 * of that length.
 */
#include "disk_file.h"

#include <fstream>

std::optional<std::string> ReadDiskFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return std::nullopt;
  const std::streamoff size = file.tellg();
  if (size < 0) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  file.seekg(0);
  if (!file.read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

/*
 * Brings the bytes of a job description into the ANSI code page. Pure ASCII needs no conversion;
 * anything else gets a strict UTF-8 decode, and its failure is the sign that the bytes are ANSI
 * already.
 */
#include "job_text.h"

#include <windows.h>

namespace {

bool HasNonAscii(const std::string& bytes) {
  for (unsigned char c : bytes)
    if (c >= 0x80) return true;
  return false;
}

}  // namespace

std::string JobTextInAnsi(const std::string& bytes) {
  std::string text = bytes;
  const bool signed8 = text.compare(0, 3, "\xEF\xBB\xBF") == 0;
  if (signed8) text.erase(0, 3);
  if (!HasNonAscii(text)) return text;
  // MB_ERR_INVALID_CHARS makes one malformed sequence fail the whole call; without it bad bytes
  // would be replaced and ANSI text would pass for UTF-8.
  const int units = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                        static_cast<int>(text.size()), nullptr, 0);
  if (units <= 0) return text;  // not UTF-8: already ANSI
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &wide[0], units);
  const int size = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), units, nullptr, 0, nullptr, nullptr);
  std::string ansi(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  if (size > 0) WideCharToMultiByte(CP_ACP, 0, wide.c_str(), units, &ansi[0], size, nullptr, nullptr);
  return ansi;
}

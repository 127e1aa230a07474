/*
 * Turns UTF-8 bytes into code points in one pass: the lead byte gives the length and the first
 * bits, each continuation byte adds six more, and a last check puts U+FFFD for what is ill-formed.
 */
#include "code_lists/utf8_decoder.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::u32string DecodeUtf8(const std::string& bytes) {
  std::u32string codes;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    // Stays 0 for a stray continuation byte or a lead from 0xF8 on, so that byte alone gives
    // U+FFFD.
    std::size_t length = 0;
    char32_t code = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
      length = 1, code = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2, code = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, code = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, code = lead & 0x07, smallest = 0x10000;
    }
    std::size_t taken = 1;
    while (length > 0 && taken < length && i + taken < bytes.size() &&
           IsContinuation(static_cast<unsigned char>(bytes[i + taken]))) {
      code = code << 6 | (static_cast<unsigned char>(bytes[i + taken]) & 0x3F);
      ++taken;
    }
    const bool wellFormed = length > 0 && taken == length && code >= smallest && code <= 0x10FFFF &&
                            (code < 0xD800 || code > 0xDFFF);
    codes += wellFormed ? code : kReplacement;
    // A byte that broke a sequence is not taken but read next as a lead: E4 41 gives U+FFFD, then
    // "A".
    i += taken;
  }
  return codes;
}

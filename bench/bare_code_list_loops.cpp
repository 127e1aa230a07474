/*
 * Decodes code list bytes into numbers, with one loop for each pairing of form and unit size:
 * hexadecimal lines or plain characters, in bytes or in UTF-16. A signature is skipped by a fixed
 * offset and not checked, so the caller must pick the function that fits the file. Results are
 * appended to codes, which is not cleared first.
 */
#include "bare_code_list_loops.h"

#include <cstring>

#include "platform/code_page.h"

namespace {

int HexValue(std::uint32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  return -1;
}

bool IsLineEnd(std::uint32_t c) { return c == '\r' || c == '\n'; }

void BareByteHex(const std::string& bytes, std::size_t from, CodeList& codes) {
  const char* p = bytes.data() + from;
  const char* const end = bytes.data() + bytes.size();
  while (p < end) {
    // The line end is found first, so the digit loop need not test for it; a last line without a
    // line feed runs to the end of the bytes.
    const void* found = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
    const char* lineEnd = found != nullptr ? static_cast<const char*>(found) : end;
    std::uint32_t value = 0;
    bool digits = false;
    for (; p < lineEnd; ++p) {
      const int digit = HexValue(static_cast<unsigned char>(*p));
      // Skips the CR before the line feed, like any other byte that is no digit; a line without
      // digits adds no code.
      if (digit < 0) continue;
      value = value << 4 | static_cast<std::uint32_t>(digit);
      digits = true;
    }
    if (digits) codes.push_back(value);
    p = lineEnd + 1;
  }
}

// The byte order is a template argument, so it is settled at compile time and not tested at every
// unit. Both i and i + 1 must lie within bytes.
template <bool kBigEndian>
std::uint32_t UnitAt(const std::string& bytes, std::size_t i) {
  const auto first = static_cast<unsigned char>(bytes[i]);
  const auto second = static_cast<unsigned char>(bytes[i + 1]);
  return kBigEndian ? (first << 8 | second) : (second << 8 | first);
}

template <bool kBigEndian>
void BareUtf16Hex(const std::string& bytes, CodeList& codes) {
  std::uint32_t value = 0;
  bool digits = false;
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    const std::uint32_t unit = UnitAt<kBigEndian>(bytes, i);
    if (unit == '\n') {
      if (digits) codes.push_back(value);
      value = 0;
      digits = false;
    } else if (const int digit = HexValue(unit); digit >= 0) {
      value = value << 4 | static_cast<std::uint32_t>(digit);
      digits = true;
    }
  }
  if (digits) codes.push_back(value);
}

template <bool kBigEndian>
void BareUtf16Text(const std::string& bytes, CodeList& codes) {
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    const std::uint32_t unit = UnitAt<kBigEndian>(bytes, i);
    if (IsLineEnd(unit)) continue;
    // A high surrogate takes the next unit with it: D840 DC00 gives 0x10000 + (0x40 << 10) + 0 =
    // 0x20000.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
      i += 2;
      codes.push_back(0x10000 + ((unit - 0xD800) << 10) + (UnitAt<kBigEndian>(bytes, i) - 0xDC00));
    } else {
      codes.push_back(unit);
    }
  }
}

}  // namespace

void BareAnsiHex(const std::string& bytes, CodeList& codes) { BareByteHex(bytes, 0, codes); }
void BareUtf8Hex(const std::string& bytes, CodeList& codes) { BareByteHex(bytes, 3, codes); }
void BareUtf16LeHex(const std::string& bytes, CodeList& codes) {
  BareUtf16Hex<false>(bytes, codes);
}
void BareUtf16BeHex(const std::string& bytes, CodeList& codes) { BareUtf16Hex<true>(bytes, codes); }

void BareAnsiText(const std::string& bytes, CodeList& codes) {
  for (char16_t unit : NarrowToWide(bytes))
    if (!IsLineEnd(unit)) codes.push_back(unit);
}

void BareUtf8Text(const std::string& bytes, CodeList& codes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + 3;
  const auto* const end = reinterpret_cast<const unsigned char*>(bytes.data()) + bytes.size();
  while (p < end) {
    const unsigned lead = *p++;
    if (lead < 0x80) {
      if (!IsLineEnd(lead)) codes.push_back(lead);
      continue;
    }
    const int continuations = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Keeps the payload bits of the lead byte: 0xE4 has two continuations, so the mask is 0x0F and
    // leaves 4; B8 and 80 then make it 0x4E00.
    std::uint32_t code = lead & (0x3F >> continuations);
    for (int i = 0; i < continuations && p < end; ++i) code = code << 6 | (*p++ & 0x3F);
    codes.push_back(code);
  }
}

void BareUtf16LeText(const std::string& bytes, CodeList& codes) {
  BareUtf16Text<false>(bytes, codes);
}
void BareUtf16BeText(const std::string& bytes, CodeList& codes) {
  BareUtf16Text<true>(bytes, codes);
}

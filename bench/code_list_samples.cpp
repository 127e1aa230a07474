/*
 * Builds the sample files in memory and pairs each with the loop that decodes it. Hexadecimal and
 * Unicode text files draw their codes from CodeOfLine, so the same line holds the same code in
 * each of them; the GBK file has a sequence of its own. Everything is computed from the line
 * number, so each run gets the same bytes.
 */
#include "code_list_samples.h"

#include <cstdio>

#include "bare_code_list_loops.h"
#include "encoded_text.h"

namespace {

enum class Encoding { Ansi, Utf8, Utf16Le, Utf16Be };

std::uint32_t CodeOfLine(std::size_t line) {
  if (line % 8 == 7) return 0x20000 + static_cast<std::uint32_t>(line % 0xA6D6);
  return 0x4E00 + static_cast<std::uint32_t>(line * 37 % 0x5200);
}

// Ansi takes the UTF-8 branch too, which is right only for ASCII; HexFile passes nothing else, and
// GBK text is built in GbkTextFile.
void AppendCharacter(std::string& bytes, std::uint32_t c, Encoding encoding) {
  if (encoding == Encoding::Utf16Le || encoding == Encoding::Utf16Be)
    AppendUtf16(bytes, c, encoding == Encoding::Utf16Be);
  else
    AppendUtf8(bytes, c);
}

void AppendAscii(std::string& bytes, const char* text, Encoding encoding) {
  for (; *text != '\0'; ++text) AppendCharacter(bytes, static_cast<unsigned char>(*text), encoding);
}

std::string Signature(Encoding encoding) {
  switch (encoding) {
    case Encoding::Utf8:
      return "\xEF\xBB\xBF";
    case Encoding::Utf16Le:
      return "\xFF\xFE";
    case Encoding::Utf16Be:
      return "\xFE\xFF";
    case Encoding::Ansi:
      break;
  }
  return {};
}

std::string HexFile(Encoding encoding, std::size_t lines) {
  std::string bytes = Signature(encoding);
  for (std::size_t line = 0; line < lines; ++line) {
    // Five digits, CR LF and the terminating null need 8 of the 16 bytes.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04X\r\n", static_cast<unsigned>(CodeOfLine(line)));
    AppendAscii(bytes, digits, encoding);
  }
  return bytes;
}

std::string TextFile(Encoding encoding, std::size_t lines) {
  std::string bytes = Signature(encoding);
  for (std::size_t line = 0; line < lines; ++line) {
    AppendCharacter(bytes, CodeOfLine(line), encoding);
    AppendAscii(bytes, "\r\n", encoding);
  }
  return bytes;
}

// GB 2312 hanzi rows 0xB0 to 0xD6 in turn; the first line's second byte
// (0xA1) keeps the file from being taken for UTF-8.
std::string GbkTextFile(std::size_t lines) {
  std::string bytes;
  for (std::size_t line = 0; line < lines; ++line) {
    bytes += static_cast<char>(0xB0 + line / 94 % 39);
    bytes += static_cast<char>(0xA1 + line % 94);
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace

std::vector<CodeListSample> CodeListSamples(std::size_t lines) {
  std::vector<CodeListSample> samples;
  samples.push_back({"ANSI hex", HexFile(Encoding::Ansi, lines), BareAnsiHex});
  samples.push_back({"ANSI (GBK) text", GbkTextFile(lines), BareAnsiText});
  samples.push_back({"UTF-8 hex", HexFile(Encoding::Utf8, lines), BareUtf8Hex});
  samples.push_back({"UTF-8 text", TextFile(Encoding::Utf8, lines), BareUtf8Text});
  samples.push_back({"UTF-16 LE hex", HexFile(Encoding::Utf16Le, lines), BareUtf16LeHex});
  samples.push_back({"UTF-16 LE text", TextFile(Encoding::Utf16Le, lines), BareUtf16LeText});
  samples.push_back({"UTF-16 BE hex", HexFile(Encoding::Utf16Be, lines), BareUtf16BeHex});
  samples.push_back({"UTF-16 BE text", TextFile(Encoding::Utf16Be, lines), BareUtf16BeText});
  return samples;
}

// The code list decoder against the reference decoder, which keeps every
// rule in the plainest form (tests/support/code_list_reference.h): generated
// files of every encoding and form, with the characters that test the rules
// (low characters, surrogates, bytes 0x0A and 0x1A inside UTF-16 units,
// invalid UTF-8, GBK lead bytes without a trail), and random bytes. Both must
// give the same codes and the same count. Also held to this under Wine, with
// the Windows code page conversions.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "code_list_reference.h"
#include "code_lists/code_list_decoder.h"
#include "encoded_text.h"

namespace {

enum class Encoding { Ansi, Gbk, Utf8, Utf8BySecondByte, Utf16Le, Utf16Be };
enum class Form { Hex, Text };

constexpr Encoding kEncodings[] = {Encoding::Ansi,    Encoding::Gbk,
                                   Encoding::Utf8,    Encoding::Utf8BySecondByte,
                                   Encoding::Utf16Le, Encoding::Utf16Be};
constexpr const char* kEncodingNames[] = {"ANSI",           "GBK",       "UTF-8",
                                          "UTF-8 unsigned", "UTF-16 LE", "UTF-16 BE"};

// Characters that the rules treat apart: letters outside the hexadecimal
// digits, hanzi whose UTF-16 bytes hold 0x0A, 0x0D or 0x1A, private use,
// the signature and replacement characters, the edges of the planes.
constexpr std::uint32_t kCharacters[] = {'x',    'G',    0x7F,   0x80,    0xB0,    0x4E00,
                                         0x4E0A, 0x4E1A, 0x0A4E, 0x1A4E,  0x0D0A,  0x0A0D,
                                         0xE000, 0xFEFF, 0xFFFD, 0x20000, 0x2A6D6, 0x10FFFF};
// Characters at or below 0x2F, which every line but an ANSI first line
// drops; 0x1A ended a file read in text mode.
constexpr char kLowCharacters[] = {' ', ',', '\t', '\r', '\0', '/', '!', '\x1A', '\x0B'};
// Byte sequences that are no well-formed UTF-8: cut short, overlong, a
// surrogate, beyond U+10FFFF, a stray continuation, a low byte inside.
const char* const kBrokenUtf8[] = {"\xE4\xB8", "\xC0\xAF", "\xED\xA0\x80",     "\xF4\x90\x80\x80",
                                   "\x80",     "\xFF",     "\xE4\x20\xB8\x80", "\xF0\x9F\x98"};

class FileMaker {
 public:
  explicit FileMaker(unsigned seed) : random_(seed) {}

  std::string File(Encoding encoding, Form form) {
    encoding_ = encoding;
    bytes_.clear();
    Signature();
    const int lines = Number(0, 12);
    if (form == Form::Hex)
      HexLine();
    else
      TextLine();
    for (int line = 0; line < lines; ++line) {
      LineEnd();
      if (Chance(4))
        HexLine();
      else if (Chance(8))
        continue;  // an empty line
      else
        TextLine();
    }
    if (Chance(2)) LineEnd();
    if (IsUtf16() && Chance(6)) bytes_ += static_cast<char>(Number(0, 255));  // an odd byte
    return bytes_;
  }

  std::string RandomBytes(bool biased) {
    // Bytes that line ends, signatures, surrogates and the rules turn on.
    static constexpr unsigned char kTelling[] = {0x00, 0x0A, 0x0D, 0x1A, 0x20, 0x2F, 0x30, 0x39,
                                                 0x41, 0x46, 0x61, 0x66, 0x78, 0x80, 0xA1, 0xB0,
                                                 0xBB, 0xBF, 0xD6, 0xD8, 0xDC, 0xEF, 0xFE, 0xFF};
    std::string bytes;
    if (Chance(2)) {
      static const char* const kStarts[] = {"\xFF\xFE", "\xFE\xFF", "\xEF\xBB\xBF", "\xEF\xBB",
                                            "x\xB5"};
      bytes = kStarts[Number(0, 4)];
    }
    const int length = Number(0, Chance(4) ? 2000 : 60);
    for (int i = 0; i < length; ++i) {
      bytes += biased ? static_cast<char>(kTelling[Number(0, sizeof kTelling - 1)])
                      : static_cast<char>(Number(0, 255));
    }
    return bytes;
  }

 private:
  bool IsUtf16() const { return encoding_ == Encoding::Utf16Le || encoding_ == Encoding::Utf16Be; }
  bool IsUtf8() const {
    return encoding_ == Encoding::Utf8 || encoding_ == Encoding::Utf8BySecondByte;
  }

  int Number(int least, int most) {
    return std::uniform_int_distribution<int>(least, most)(random_);
  }
  bool Chance(int oneIn) { return Number(1, oneIn) == 1; }

  void Unit(std::uint32_t unit) { AppendUtf16Unit(bytes_, unit, encoding_ == Encoding::Utf16Be); }

  // A character as the encoding writes it; an ANSI file writes ASCII only.
  void Character(std::uint32_t c) {
    if (IsUtf16())
      AppendUtf16(bytes_, c, encoding_ == Encoding::Utf16Be);
    else if (c < 0x80 || IsUtf8())
      AppendUtf8(bytes_, c);
  }

  void Signature() {
    switch (encoding_) {
      case Encoding::Utf16Le:
        bytes_ = "\xFF\xFE";
        break;
      case Encoding::Utf16Be:
        bytes_ = "\xFE\xFF";
        break;
      case Encoding::Utf8:
        // Only the first two bytes tell the encoding; the third is dropped.
        bytes_ = Chance(5) ? "\xEF\xBB" + std::string(1, static_cast<char>(Number(0, 255)))
                           : "\xEF\xBB\xBF";
        break;
      case Encoding::Utf8BySecondByte:
        bytes_ += static_cast<char>(Number(0, 255));
        bytes_ += static_cast<char>(Number(0xB0, 0xBF));
        break;
      case Encoding::Ansi:
      case Encoding::Gbk:
        break;
    }
  }

  void LineEnd() {
    if (Chance(2)) Character('\r');
    Character('\n');
  }

  void HexDigits() {
    static constexpr char kDigits[] = "0123456789abcdefABCDEF";
    const bool zeros = Chance(6);
    const int count = Number(0, 10);
    for (int i = 0; i < count; ++i) Character(zeros ? '0' : kDigits[Number(0, 21)]);
  }

  void HexLine() {
    HexDigits();
    if (Chance(3)) {
      Character(static_cast<unsigned char>(kLowCharacters[Number(0, sizeof kLowCharacters - 1)]));
      HexDigits();
    }
  }

  // Something an encoding can get wrong in its own way.
  void Broken() {
    if (IsUtf16()) {
      const std::uint32_t kUnits[] = {0xD840, 0xDC00, 0xDBFF, 0xDFFF};
      Unit(kUnits[Number(0, 3)]);
      if (Chance(2)) Unit(' ');
      if (Chance(2)) Unit(0xDC00 + static_cast<std::uint32_t>(Number(0, 0x3FF)));
    } else if (IsUtf8()) {
      bytes_ += kBrokenUtf8[Number(0, std::size(kBrokenUtf8) - 1)];
    } else {
      const char kPieces[][4] = {"\xD6\xD0",
                                 "\xB0\xA1",
                                 "\x81",
                                 "\xFE",
                                 "\x80",
                                 "\xFF",
                                 "\xD6 \xD0",
                                 "\x81"
                                 "A",
                                 "\x81"
                                 "0",
                                 "\xD6\xD6"};
      bytes_ += kPieces[Number(0, std::size(kPieces) - 1)];
    }
  }

  void TextLine() {
    const int pieces = Number(0, 6);
    for (int i = 0; i < pieces; ++i) {
      switch (Number(0, encoding_ == Encoding::Gbk ? 3 : 4)) {
        case 0:
          HexDigits();
          break;
        case 1:
          Character(
              static_cast<unsigned char>(kLowCharacters[Number(0, sizeof kLowCharacters - 1)]));
          break;
        case 2:
        case 3:
          if (encoding_ == Encoding::Gbk || encoding_ == Encoding::Ansi)
            Broken();
          else
            Character(kCharacters[Number(0, std::size(kCharacters) - 1)]);
          break;
        default:
          Broken();
      }
    }
  }

  std::mt19937 random_;
  Encoding encoding_ = Encoding::Ansi;
  std::string bytes_;
};

std::string Hex(const std::string& bytes) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size() && i < 400; ++i) {
    char byte[4];
    std::snprintf(byte, sizeof byte, "%02X ", static_cast<unsigned char>(bytes[i]));
    text += byte;
  }
  return bytes.size() > 400 ? text + "..." : text;
}

// Both decoders append to a list that is not empty and count what they add.
::testing::AssertionResult DecodeAlike(const std::string& bytes) {
  CodeList decoded = {7};
  CodeList reference = {7};
  const int count = DecodeCodeList(bytes, decoded);
  const int referenceCount = ReferenceDecodeCodeList(bytes, reference);
  if (decoded == reference && count == referenceCount) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "decoded " << decoded.size() - 1 << " codes (count " << count << "), the reference "
         << reference.size() - 1 << " (count " << referenceCount << ") of " << Hex(bytes);
}

TEST(CodeListDifferential, GeneratedFilesOfEveryEncodingAndForm) {
  FileMaker maker(20240611);
  for (std::size_t e = 0; e < std::size(kEncodings); ++e) {
    for (Form form : {Form::Hex, Form::Text}) {
      for (int i = 0; i < 600; ++i) {
        const std::string bytes = maker.File(kEncodings[e], form);
        ASSERT_TRUE(DecodeAlike(bytes))
            << kEncodingNames[e] << (form == Form::Hex ? " hex" : " text") << " file " << i;
      }
    }
  }
}

TEST(CodeListDifferential, RandomBytes) {
  FileMaker maker(7);
  for (int i = 0; i < 4000; ++i) {
    const std::string bytes = maker.RandomBytes(i % 2 == 0);
    ASSERT_TRUE(DecodeAlike(bytes)) << "input " << i;
  }
}

// Every byte from 0x80 and every such byte followed by any byte above 0x2F,
// each behind hexadecimal digits on a line of its own: no code page may turn
// them into digits. Then the same lines behind a first line of text.
TEST(CodeListDifferential, HighBytesOnHexAndTextLines) {
  std::string lines;
  for (int high = 0x80; high <= 0xFF; ++high) {
    lines += "4E" + std::string(1, static_cast<char>(high)) + "\n";
    lines += std::string(1, static_cast<char>(high)) + "4E\r\n";
    for (int next = 0x30; next <= 0xFF; ++next)
      lines += "4" + std::string{static_cast<char>(high), static_cast<char>(next)} + "\n";
  }
  for (const char* first : {"00\n", "xx\n",
                            "\xEF\xBB\xBF"
                            "00\n",
                            "\xEF\xBB\xBFxx\n"})
    EXPECT_TRUE(DecodeAlike(first + lines)) << first;
}

}  // namespace

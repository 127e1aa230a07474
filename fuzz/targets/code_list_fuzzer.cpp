// The code list decoder over arbitrary file bytes, as read from a job's code
// list file. Besides never failing it must decode every file as the
// reference decoder does (tests/support/code_list_reference.h) and keep its
// rules:
// - it appends to the list it is given and counts what it appended;
// - lines after a first line of text give only codes above 0x2F that are
//   Unicode scalar values (no surrogate, nothing above U+10FFFF), whatever
//   the encoding; lines after a hexadecimal first line give at most one
//   non-zero code each;
// - what it decoded decodes the same when written again as text in UTF-16
//   of either order or UTF-8, or as lines of hexadecimal numbers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "code_list_reference.h"
#include "code_lists/code_list_decoder.h"
#include "encoded_text.h"
#include "fuzz_check.h"
#include "sheets/code_list.h"

namespace {

constexpr std::uint32_t kLastLowCharacter = 0x2F;
// Longer files only repeat what a few lines show, and every input is decoded
// a dozen times.
constexpr std::size_t kLongestInput = 1024;

enum class Encoding { Ansi, Utf8, Utf16Le, Utf16Be };

CodeList Decoded(const std::string& bytes) {
  const std::uint32_t kAlreadyThere = 0xFFFFFFFF;
  CodeList codes = {kAlreadyThere};
  const int count = DecodeCodeList(bytes, codes);
  FUZZ_CHECK(codes[0] == kAlreadyThere);
  FUZZ_CHECK(count >= 0 && static_cast<std::size_t>(count) == codes.size() - 1);
  codes.erase(codes.begin());
  CodeList reference;
  FUZZ_CHECK(ReferenceDecodeCodeList(bytes, reference) == count && reference == codes);
  return codes;
}

bool IsHexDigit(std::uint32_t c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsScalarValue(std::uint32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

bool IsCharacterCode(std::uint32_t c) { return c > kLastLowCharacter && IsScalarValue(c); }

// A file in one encoding, with its signature: ASCII text as it stands,
// other characters as the encoding writes them (ANSI files get ASCII only).
class FileWriter {
 public:
  explicit FileWriter(Encoding encoding) : encoding_(encoding) {
    if (encoding == Encoding::Utf8) bytes_ = "\xEF\xBB\xBF";
    if (encoding == Encoding::Utf16Le) bytes_ = "\xFF\xFE";
    if (encoding == Encoding::Utf16Be) bytes_ = "\xFE\xFF";
  }

  void Add(std::uint32_t c) {
    if (encoding_ == Encoding::Ansi || encoding_ == Encoding::Utf8) return AppendUtf8(bytes_, c);
    AppendUtf16(bytes_, c, encoding_ == Encoding::Utf16Be);
  }
  void Add(const std::string& ascii) {
    for (char c : ascii) Add(static_cast<std::uint32_t>(static_cast<unsigned char>(c)));
  }
  // The rest of a fuzz input as further lines, its bytes unchanged.
  void AddRaw(const std::string& bytes) { bytes_ += bytes; }

  const std::string& bytes() const { return bytes_; }

 private:
  Encoding encoding_;
  std::string bytes_;
};

// Behind a first line of text, the input's bytes read in each encoding.
void CheckLinesAfterText(const std::string& input) {
  for (Encoding encoding : {Encoding::Ansi, Encoding::Utf8, Encoding::Utf16Le, Encoding::Utf16Be}) {
    FileWriter file(encoding);
    file.Add("xx\n");
    file.AddRaw(input);
    const CodeList codes = Decoded(file.bytes());
    FUZZ_CHECK(codes.size() >= 2 && codes[0] == 'x' && codes[1] == 'x');
    FUZZ_CHECK(std::all_of(codes.begin() + 2, codes.end(), IsCharacterCode));
  }
}

// Behind a hexadecimal first line that adds nothing, at most one code a line.
void CheckLinesAfterHex(const std::string& input) {
  const CodeList codes = Decoded("00\n" + input);
  const auto lines = static_cast<std::size_t>(std::count(input.begin(), input.end(), '\n')) + 1;
  FUZZ_CHECK(codes.size() <= lines);
  FUZZ_CHECK(std::find(codes.begin(), codes.end(), 0u) == codes.end());
}

// Characters that the text form gives back as they are: the first line ends
// after the first one that is no hexadecimal digit, then one a line.
void CheckWrittenAsText(const CodeList& codes) {
  if (!std::all_of(codes.begin(), codes.end(), IsCharacterCode)) return;
  const auto firstText = std::find_if_not(codes.begin(), codes.end(), IsHexDigit);
  if (firstText == codes.end()) return;
  for (Encoding encoding : {Encoding::Utf8, Encoding::Utf16Le, Encoding::Utf16Be}) {
    FileWriter file(encoding);
    for (auto c = codes.begin(); c != codes.end(); ++c) {
      file.Add(*c);
      if (c >= firstText) file.Add("\r\n");
    }
    FUZZ_CHECK(Decoded(file.bytes()) == codes);
  }
}

void CheckWrittenAsHex(const CodeList& codes) {
  if (codes.empty() || std::find(codes.begin(), codes.end(), 0u) != codes.end()) return;
  for (Encoding encoding : {Encoding::Ansi, Encoding::Utf16Be}) {
    FileWriter file(encoding);
    const bool lowerCase = encoding == Encoding::Utf16Be;
    for (std::uint32_t c : codes) {
      char digits[16];
      std::snprintf(digits, sizeof digits, lowerCase ? "%02x\n" : "%02X\n", c);
      file.Add(digits);
    }
    FUZZ_CHECK(Decoded(file.bytes()) == codes);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kLongestInput) return 0;
  const std::string input(reinterpret_cast<const char*>(data), size);
  const CodeList codes = Decoded(input);
  CheckWrittenAsText(codes);
  CheckWrittenAsHex(codes);
  CheckLinesAfterText(input);
  CheckLinesAfterHex(input);
  return 0;
}

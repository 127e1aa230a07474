// The codes a reviewer asks for, over arbitrary text: ranges ("4E00-4FFF,
// 3000") hold every code they name and nothing when refused; and a code list
// file the reader decodes, written back in the job's format, decodes to the
// same codes (but code 0, which the first line of a file of characters may
// hold and no hexadecimal line gives).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

#include "code_arguments.h"
#include "code_list_file.h"
#include "code_selection.h"
#include "fuzz_check.h"
#include "job/code_list_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (const std::optional<review::CodeSelection> selection = review::CodeSelection::parse(text)) {
    std::istringstream parts(text);
    std::string part;
    while (std::getline(parts, part, ',')) {
      const std::size_t dash = part.find('-');
      const std::optional<std::uint32_t> low = glyph_maker::parseCode(part.substr(0, dash));
      const std::optional<std::uint32_t> high =
          dash == std::string::npos ? low : glyph_maker::parseCode(part.substr(dash + 1));
      FUZZ_CHECK(selection->isAll() || (low && high && *low <= *high));
      if (selection->isAll()) break;
      FUZZ_CHECK(selection->contains(*low) && selection->contains(*high));
      FUZZ_CHECK(selection->contains(*low + (*high - *low) / 2));
    }
  }

  CodeList codes;
  DecodeCodeList(text, codes);
  const review::CodeSelection listed = review::CodeSelection::of(codes);
  for (std::uint32_t code : codes) FUZZ_CHECK(listed.contains(code));
  CodeList reread;
  DecodeCodeList(review::codeListText(codes), reread);
  codes.erase(std::remove(codes.begin(), codes.end(), 0u), codes.end());
  FUZZ_CHECK(reread == codes);
  return 0;
}

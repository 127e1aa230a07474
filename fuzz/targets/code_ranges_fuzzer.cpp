// The codes a reviewer asks for, over arbitrary text: a selection holds
// exactly the codes the glyph maker's arguments name ("4E00-4FFF,3000"),
// and is refused with a reason when they name none; and a code list
// file the reader decodes, written back in the job's format, decodes to the
// same codes (but code 0, which the first line of a file of characters may
// hold and no hexadecimal line gives).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "code_arguments.h"
#include "code_list_file.h"
#include "code_lists/code_list_decoder.h"
#include "code_selection.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::optional<CodeSelection> selection = CodeSelection::Parse(text, error);
  const glyph_maker::ParsedCodes named = glyph_maker::parseCodeArguments({text});
  FUZZ_CHECK(selection.has_value() == error.empty());
  if (selection && !selection->IsAll()) {
    FUZZ_CHECK(named.selection && !named.selection->all);
    std::set<std::uint32_t> codes;
    for (const glyph_maker::CodeRequest& request : named.selection->requests)
      codes.insert(request.code);
    for (std::uint32_t code : codes) {
      FUZZ_CHECK(selection->Contains(code));
      for (std::uint32_t next : {code - 1, code + 1})
        FUZZ_CHECK(selection->Contains(next) == (codes.count(next) == 1));
    }
  }

  std::vector<std::uint32_t> codes;
  DecodeCodeList(text, codes);
  const CodeSelection listed = CodeSelection::Of(codes);
  for (std::uint32_t code : codes) FUZZ_CHECK(listed.Contains(code));
  std::vector<std::uint32_t> reread;
  DecodeCodeList(CodeListText(codes), reread);
  codes.erase(std::remove(codes.begin(), codes.end(), 0u), codes.end());
  FUZZ_CHECK(reread == codes);
  return 0;
}

// The reader of glyph and library files (VEC, VECX, BEC, BECX, VLB, BLB:
// one layout) over arbitrary bytes. A file it accepts must be valid and have
// one spelling: written back it gives the same bytes, and one byte less or
// more is malformed. Made into its family's library, as GlyphForge converts
// a glyph file, it reads back with the same glyphs.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "fuzz_check.h"
#include "glyph_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> bytes(data, data + size);
  const std::optional<suite::GlyphSet> set = suite::parseGlyphFile(bytes);
  if (!set) return 0;
  FUZZ_CHECK(suite::isValid(*set));
  FUZZ_CHECK(suite::serializeGlyphFile(*set) == bytes);

  bytes.push_back(0);
  FUZZ_CHECK(!suite::parseGlyphFile(bytes));
  bytes.resize(size - 1);
  FUZZ_CHECK(!suite::parseGlyphFile(bytes));

  suite::GlyphSet library = *set;
  library.format = suite::libraryFormatFor(set->format);
  FUZZ_CHECK(suite::isLibrary(library.format) && suite::hasWideCodes(library.format));
  const std::optional<suite::GlyphSet> reread =
      suite::parseGlyphFile(suite::serializeGlyphFile(library));
  FUZZ_CHECK(reread && reread->format == library.format && reread->unitsPerEm == set->unitsPerEm);
  FUZZ_CHECK(reread->ascender == set->ascender && reread->descender == set->descender);
  FUZZ_CHECK(reread->glyphs == set->glyphs);
  return 0;
}

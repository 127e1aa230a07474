// The readers of library files (VLB, BLB) in the suite's libraries, over an
// arbitrary file: the glyph cache library's code set and GlyphForge's
// conversion, renumbering, merging and font building, on real files as a job
// uses them. Properties checked:
// - the code set is the file's codes in file order, and only a well-formed
//   glyph or library file opens;
// - an operation that fails leaves its files as they were, and only a
//   library is renumbered, merged or built (only a glyph file converted);
// - conversion keeps every glyph; renumbering gives glyph i the code
//   U+4E00 + i and keeps every outline;
// - a library merged with itself holds its glyphs twice, merged into one of
//   another em its glyphs come scaled after the target's own;
// - a built font reads back with the library's names, em and metrics.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "forge_operations.h"
#include "fuzz_check.h"
#include "glyph_depot.h"
#include "glyph_file.h"
#include "sfnt_reader.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t kFirstIndexCode = 0x4E00;
// Below this many glyphs every cmap fits its 16-bit lengths.
constexpr std::size_t kGlyphsThatAlwaysBuild = 8000;

// One folder per process, as parallel jobs must not share files: below
// TMPDIR when it is set, else in memory where the system has a RAM disk, as
// every input writes several files. Removed when the process ends.
class ScratchFolder {
 public:
  ScratchFolder() : path_(Base() / ("op_library_fuzzer." + std::to_string(getpid()))) {
    fs::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code error;
    fs::remove_all(path_, error);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const fs::path& path() const { return path_; }

 private:
  static fs::path Base() {
    std::error_code error;
    if (std::getenv("TMPDIR") == nullptr && fs::is_directory("/dev/shm", error)) return "/dev/shm";
    return fs::temp_directory_path();
  }

  const fs::path path_;
};

const fs::path& Scratch() {
  static const ScratchFolder folder;
  return folder.path();
}

fs::path FileWith(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  const fs::path path = Scratch() / name;
  FUZZ_CHECK(suite::writeFileBytes(path, bytes));
  return path;
}

std::vector<std::uint8_t> BytesOf(const fs::path& path) {
  std::optional<std::vector<std::uint8_t>> bytes = suite::readFileBytes(path);
  FUZZ_CHECK(bytes.has_value());
  return *bytes;
}

suite::GlyphSet SetOf(const fs::path& path) {
  std::optional<suite::GlyphSet> set = suite::parseGlyphFile(BytesOf(path));
  FUZZ_CHECK(set.has_value());
  return *set;
}

bool SameOutline(const suite::Glyph& a, const suite::Glyph& b) {
  return a.advance == b.advance && a.contours == b.contours;
}

void CheckCodeSet(const fs::path& file, const std::optional<suite::GlyphSet>& set) {
  KXGD_File* handle = nullptr;
  const std::int32_t opened = KXGD_OpenFile(file.c_str(), &handle);
  FUZZ_CHECK(opened == (set ? KXGD_OK : KXGD_BAD_FORMAT));
  FUZZ_CHECK((handle != nullptr) == set.has_value());
  if (!set) return;
  std::vector<std::uint32_t> codes;
  FUZZ_CHECK(KXGD_GetCodeSet(handle, &codes) == KXGD_OK);
  KXGD_CloseFile(handle);
  FUZZ_CHECK(codes.size() == set->glyphs.size());
  for (std::size_t i = 0; i < codes.size(); ++i) FUZZ_CHECK(codes[i] == set->glyphs[i].code);
}

void CheckRenumbering(const std::vector<std::uint8_t>& input,
                      const std::optional<suite::GlyphSet>& library) {
  const fs::path file = FileWith("renumbered", input);
  const bool done = glyph_forge::renumberLibrary(file, kFirstIndexCode);
  if (!done) {
    FUZZ_CHECK(BytesOf(file) == input);
    // Only codes that would pass the surrogates or U+10FFFF may fail it.
    const std::size_t count = library ? library->glyphs.size() : 0;
    FUZZ_CHECK(!library || kFirstIndexCode + count > 0xD800);
    return;
  }
  FUZZ_CHECK(library.has_value());
  const suite::GlyphSet renumbered = SetOf(file);
  FUZZ_CHECK(renumbered.glyphs.size() == library->glyphs.size());
  for (std::size_t i = 0; i < renumbered.glyphs.size(); ++i) {
    FUZZ_CHECK(renumbered.glyphs[i].code == kFirstIndexCode + i);
    FUZZ_CHECK(SameOutline(renumbered.glyphs[i], library->glyphs[i]));
  }
}

void CheckMergeWithItself(const fs::path& input, const std::vector<std::uint8_t>& bytes,
                          const std::optional<suite::GlyphSet>& library) {
  const fs::path target = FileWith("merged", bytes);
  const bool done = glyph_forge::mergeLibraries(target, input);
  const std::size_t count = library ? library->glyphs.size() : 0;
  FUZZ_CHECK(done == (library && 2 * count <= suite::kMaxGlyphs));
  if (!done) {
    FUZZ_CHECK(BytesOf(target) == bytes);
    return;
  }
  const suite::GlyphSet merged = SetOf(target);
  FUZZ_CHECK(merged.format == library->format && merged.unitsPerEm == library->unitsPerEm);
  FUZZ_CHECK(merged.glyphs.size() == 2 * count);
  for (std::size_t i = 0; i < merged.glyphs.size(); ++i) {
    FUZZ_CHECK(merged.glyphs[i] == library->glyphs[i % count]);
  }
}

// Into a library of another em, the glyphs come scaled after its own; the
// merge fails only when a scaled point leaves the format's range.
void CheckMergeIntoOtherEm(const fs::path& input, const std::optional<suite::GlyphSet>& library) {
  suite::GlyphSet other;
  other.unitsPerEm = 1000;
  other.glyphs = {{0x4E00, 1000, {{{0, 0, true}, {500, 800, false}, {1000, 0, true}}}}};
  const std::vector<std::uint8_t> otherBytes = suite::serializeGlyphFile(other);
  const fs::path target = FileWith("other", otherBytes);
  const bool done = glyph_forge::mergeLibraries(target, input);
  if (!library) {
    FUZZ_CHECK(!done && BytesOf(target) == otherBytes);
    return;
  }
  suite::GlyphSet expected = other;
  for (suite::Glyph glyph : library->glyphs) {
    const std::uint16_t from = library->unitsPerEm;
    glyph.advance = suite::scaleAdvanceToEm(glyph.advance, from, other.unitsPerEm);
    for (suite::Contour& contour : glyph.contours) {
      for (suite::Point& p : contour) {
        p.x = suite::scaleToEm(p.x, from, other.unitsPerEm);
        p.y = suite::scaleToEm(p.y, from, other.unitsPerEm);
      }
    }
    expected.glyphs.push_back(std::move(glyph));
  }
  FUZZ_CHECK(done == suite::isValid(expected));
  if (done) FUZZ_CHECK(SetOf(target).glyphs == expected.glyphs);
  if (!done) FUZZ_CHECK(BytesOf(target) == otherBytes);
}

// A glyph file of either width becomes the library of its family.
void CheckConversion(const fs::path& input, const std::optional<suite::GlyphSet>& set) {
  const fs::path converted = Scratch() / "converted";
  for (auto width : {glyph_forge::CodeWidth::Narrow, glyph_forge::CodeWidth::Wide}) {
    fs::remove(converted);
    const bool done = glyph_forge::convertGlyphFile(input, converted, width);
    const bool wide = width == glyph_forge::CodeWidth::Wide;
    const bool glyphFile = set && !suite::isLibrary(set->format);
    FUZZ_CHECK(done == (glyphFile && suite::hasWideCodes(set->format) == wide));
    if (!done) {
      FUZZ_CHECK(!fs::exists(converted));
      continue;
    }
    const suite::GlyphSet library = SetOf(converted);
    FUZZ_CHECK(library.format == suite::libraryFormatFor(set->format));
    FUZZ_CHECK(library.unitsPerEm == set->unitsPerEm && library.ascender == set->ascender &&
               library.descender == set->descender && library.glyphs == set->glyphs);
  }
}

void CheckFont(const fs::path& input, const std::optional<suite::GlyphSet>& library) {
  const fs::path font = Scratch() / "font";
  fs::remove(font);
  const suite::FontNames names{u"\u6837\u5F20", u"Sample", u"Sample-Regular"};
  const suite::GlyphFileFormat format = library ? library->format : suite::GlyphFileFormat::Vlb;
  const bool built = glyph_forge::buildFont(input, format, font, names, std::nullopt);
  FUZZ_CHECK(built || !library || library->glyphs.size() >= kGlyphsThatAlwaysBuild);
  if (!built) {
    FUZZ_CHECK(!fs::exists(font));
    return;
  }
  const std::vector<std::uint8_t> bytes = BytesOf(font);
  const std::optional<suite::SfntFace> face = suite::SfntFace::parse(bytes);
  FUZZ_CHECK(face.has_value());
  FUZZ_CHECK(face->chineseFamilyName() == names.chinese);
  std::uint16_t unitsPerEm = 0;
  const std::optional<suite::VerticalMetrics> metrics = face->verticalMetrics(unitsPerEm);
  FUZZ_CHECK(metrics && unitsPerEm == library->unitsPerEm);
  FUZZ_CHECK(metrics->ascender == library->ascender && metrics->descender == library->descender &&
             metrics->lineGap == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  const fs::path input = FileWith("input", bytes);
  const std::optional<suite::GlyphSet> set = suite::parseGlyphFile(bytes);
  std::optional<suite::GlyphSet> library;
  if (set && suite::isLibrary(set->format)) library = set;

  CheckCodeSet(input, set);
  CheckConversion(input, set);
  CheckRenumbering(bytes, library);
  CheckMergeWithItself(input, bytes, library);
  CheckMergeIntoOtherEm(input, library);
  CheckFont(input, library);
  FUZZ_CHECK(BytesOf(input) == bytes);
  return 0;
}

// The rules for names from a job description: plain file names, paths that
// must stay inside a directory, and the file kind told by the extension. The
// input is taken twice: as UTF-16 (little-endian pairs) and as ANSI text
// converted the way the job converts its names. Properties checked:
// - a plain name holds no separator, reserved or control character, is not
//   "." or "..", ends in no dot or space, and appended to a directory stays
//   inside it;
// - every rule ignores the case of ASCII letters;
// - a path lies inside the directory part before its last backslash exactly
//   when something follows that backslash;
// - the kind depends on the text after the last dot only, and a glyph or
//   library file's family names a library and a font of that family;
// - kxop, which reads the ANSI name, tells the kind the job tells of its
//   conversion (a name that does not convert names no file of the job).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "job/file_kind.h"
#include "job/file_name_rules.h"
#include "job/job_directories.h"
#include "platform/code_page.h"

namespace {

std::u16string WithAsciiCase(std::u16string text, bool upper) {
  for (char16_t& c : text) {
    if (upper && c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    if (!upper && c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return text;
}

bool HoldsNoPathCharacter(const std::u16string& name) {
  return std::none_of(name.begin(), name.end(), [](char16_t c) {
    return c < 0x20 || std::u16string_view(u"<>:\"/\\|?*").find(c) != std::u16string_view::npos;
  });
}

void CheckPlainName(const std::u16string& name) {
  const bool plain = IsPlainFileName(name);
  if (plain) {
    FUZZ_CHECK(HoldsNoPathCharacter(name));
    FUZZ_CHECK(name != u"." && name != u"..");
    FUZZ_CHECK(name.back() != u'.' && name.back() != u' ');
    const std::u16string& directory = Directories().input;
    FUZZ_CHECK(IsInsideDirectory(directory, directory + name));
  }
  for (bool upper : {false, true}) FUZZ_CHECK(IsPlainFileName(WithAsciiCase(name, upper)) == plain);
}

void CheckInsideDirectory(const std::u16string& path) {
  const std::size_t slash = path.rfind(u'\\');
  if (slash != std::u16string::npos) {
    const std::u16string directory = path.substr(0, slash + 1);
    const bool somethingFollows = slash + 1 < path.size();
    FUZZ_CHECK(IsInsideDirectory(directory, path) == somethingFollows);
    FUZZ_CHECK(IsInsideDirectory(WithAsciiCase(directory, true), path) == somethingFollows);
  }
  const std::u16string& input = Directories().input;
  const bool inside = IsInsideDirectory(input, path);
  FUZZ_CHECK(IsInsideDirectory(input, WithAsciiCase(path, false)) == inside);
  FUZZ_CHECK(!inside || EqualsIgnoringCase(path.substr(0, input.size()), input));
}

void CheckKind(const std::u16string& path) {
  const FileKind kind = KindOfFile(path);
  for (bool upper : {false, true}) FUZZ_CHECK(KindOfFile(WithAsciiCase(path, upper)) == kind);
  const std::size_t dot = path.rfind(u'.');
  if (dot != std::u16string::npos) FUZZ_CHECK(KindOfFile(path.substr(dot + 1)) == kind);
  FUZZ_CHECK(KindOfFile(u"x." + path) == kind);

  // A glyph or library file is staged and built as files of its own family.
  const FontFamilyFiles* family = FamilyFilesOf(kind);
  const bool glyphOrLibrary =
      kind != FileKind::Ttf && kind != FileKind::Otf && kind != FileKind::Other;
  FUZZ_CHECK((family != nullptr) == glyphOrLibrary);
  if (family == nullptr) return;
  const FileKind library = KindOfFile(family->libraryFileExtension);
  FUZZ_CHECK(library == FileKind::Vlb || library == FileKind::Blb);
  FUZZ_CHECK(FamilyFilesOf(library) == family);
  const FileKind font = KindOfFile(family->fontExtension);
  FUZZ_CHECK(font == (library == FileKind::Vlb ? FileKind::Otf : FileKind::Ttf));
}

void Check(const std::u16string& text) {
  CheckPlainName(text);
  CheckInsideDirectory(text);
  CheckKind(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::u16string units(size / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i)
    units[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
  Check(units);
  const std::string ansi(reinterpret_cast<const char*>(data), size);
  const std::u16string converted = NarrowToWide(ansi);
  Check(converted);
  FUZZ_CHECK(converted.empty() || KindOfFile(ansi) == KindOfFile(converted));
  return 0;
}

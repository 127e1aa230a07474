/*
 * Offers plain C functions that read library and font files through System(), hand their bytes to
 * glyph_forge and store the results as memory files. Constructing a ForgeBinding registers their
 * addresses under a module name and sets the file-wide pointer that Guarded requires, so without a
 * live binding they return 0. A renumbering records a library's old codes under its path, and a
 * later build copies them to the font's path, where RealCodesOf finds them. The renumbering
 * therefore has to come before the build.
 */
#include "forge_binding.h"

#include <cstring>
#include <optional>

#include "forge_operations.h"
#include "platform/code_page.h"
#include "platform/native/memory_machine.h"
#include "platform/native/module_registry.h"
#include "platform/system_calls.h"

namespace {

// The exports take no context argument, so they reach the object through this pointer. Only one
// binding may live at a time, as the destructor clears it.
ForgeBinding* binding = nullptr;

// Paths as Windows compares them: full, ASCII letters in either case.
std::u16string PathKey(const std::u16string& path) {
  std::u16string key = System().fullPath(path);
  for (char16_t& c : key)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  return key;
}

std::u16string Key(const char* path) { return PathKey(NarrowToWide(path)); }

suite::FontNames IniNames(const char* ini) {
  const std::u16string file = NarrowToWide(ini);
  return {System().readProfileText(file, u"NAME", u"ChnName"),
          System().readProfileText(file, u"NAME", u"EngName"),
          System().readProfileText(file, u"NAME", u"PsName")};
}

// Exceptions must not cross the C boundary, as in the DLL.
template <typename Operation>
int Guarded(Operation operation) {
  // Testing the pointer first lets an operation use binding without a check of its own. A false
  // result and an exception both come back as 0.
  try {
    return binding != nullptr && operation() ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

using glyph_forge::Bytes;

// A file that reads as empty gives an empty value, not nullopt, so callers can tell it from a
// failed read.
std::optional<Bytes> ReadBytes(const char* path) {
  std::string bytes;
  if (path == nullptr || !System().readFile(NarrowToWide(path), bytes)) return std::nullopt;
  return Bytes(bytes.begin(), bytes.end());
}

// Takes an operation's result as it is: nullopt means the operation failed, and the file at path
// is left untouched.
bool Write(const char* path, const std::optional<Bytes>& bytes) {
  if (!bytes) return false;
  PutMemoryFile(NarrowToWide(path), std::string(bytes->begin(), bytes->end()));
  return true;
}

int GlyphToLibrary(const char* glyphFile, const char* library, glyph_forge::CodeWidth width) {
  return Guarded([&] {
    const std::optional<Bytes> in = ReadBytes(glyphFile);
    return in && Write(library, glyph_forge::convertGlyphBytes(*in, width));
  });
}

int SingleVECToVLB(const char* glyphFile, const char* library) {
  return GlyphToLibrary(glyphFile, library, glyph_forge::CodeWidth::Narrow);
}

int SingleVECXToVLB(const char* glyphFile, const char* library) {
  return GlyphToLibrary(glyphFile, library, glyph_forge::CodeWidth::Wide);
}

int ModifyVLBCode(const char* library, int firstCode) {
  return Guarded([&] {
    const std::optional<Bytes> in = ReadBytes(library);
    std::optional<glyph_forge::Renumbered> renumbered =
        in ? glyph_forge::renumberLibraryBytes(*in, firstCode) : std::nullopt;
    if (!renumbered || !Write(library, renumbered->library)) return false;
    // Reported only once the library has been rewritten in place, so a failed renumbering records
    // nothing.
    binding->Renumbered(library, std::move(renumbered->oldCodes));
    return true;
  });
}

int BuildFont(const char* library, suite::GlyphFileFormat format, const char* font, const char* ini,
              const char* companion) {
  return Guarded([&] {
    const std::optional<Bytes> in = ReadBytes(library);
    std::optional<Bytes> other;
    // A null companion means a build without one, but a companion that is named and cannot be read
    // fails the build.
    if (companion != nullptr && !(other = ReadBytes(companion))) return false;
    if (!in || !Write(font, glyph_forge::buildFontBytes(*in, format, IniNames(ini), other)))
      return false;
    binding->Built(library, font);
    return true;
  });
}

int ConvertVLBToOTF(const char* library, const char* font, const char* ini) {
  return BuildFont(library, suite::GlyphFileFormat::Vlb, font, ini, nullptr);
}

int ConvertBLBToTTF(const char* library, const char* font, const char* ini) {
  return BuildFont(library, suite::GlyphFileFormat::Blb, font, ini, nullptr);
}

int CreateYSttf(const char* companion, const char* library, const char* font, const char* ini) {
  // BuildFont would take null as "no companion" and build anyway, so a missing name is refused
  // here.
  if (companion == nullptr || *companion == '\0') return 0;
  return BuildFont(library, suite::GlyphFileFormat::Blb, font, ini, companion);
}

int MergeVLBFile(const char* target, const char* other) {
  return Guarded([&] {
    const std::optional<Bytes> into = ReadBytes(target);
    const std::optional<Bytes> added = ReadBytes(other);
    return into && added && Write(target, glyph_forge::mergeLibraryBytes(*into, *added));
  });
}

int GetOTFChineseName(const char* font, char* buffer, int size) {
  return Guarded([&] {
    if (buffer == nullptr || size <= 0) return false;
    const std::optional<Bytes> in = ReadBytes(font);
    const std::optional<std::u16string> name =
        in ? glyph_forge::chineseFamilyName(*in) : std::nullopt;
    const std::string narrow = name ? WideToNarrow(*name) : std::string();
    // The size includes the closing zero: a name of 4 bytes needs a buffer of at least 5. A longer
    // name fails instead of being cut, and the buffer stays unchanged.
    if (narrow.empty() || narrow.size() >= static_cast<std::size_t>(size)) return false;
    std::memcpy(buffer, narrow.c_str(), narrow.size() + 1);
    return true;
  });
}

}  // namespace

ForgeBinding::ForgeBinding(std::function<void(const std::u16string&)> built)
    : built_(std::move(built)) {
  // Set before the exports are registered, so that a caller who finds one already has a binding
  // behind it; the destructor undoes the two in reverse.
  binding = this;
  RegisterModule(u"GlyphForge.dll",
                 {
                     {"SingleVECToVLB", reinterpret_cast<void*>(&SingleVECToVLB)},
                     {"SingleVECXToVLB", reinterpret_cast<void*>(&SingleVECXToVLB)},
                     {"ModifyVLBCode", reinterpret_cast<void*>(&ModifyVLBCode)},
                     {"ConvertVLBToOTF", reinterpret_cast<void*>(&ConvertVLBToOTF)},
                     {"ConvertBLBToTTF", reinterpret_cast<void*>(&ConvertBLBToTTF)},
                     {"CreateYSttf", reinterpret_cast<void*>(&CreateYSttf)},
                     {"MergeVLBFile", reinterpret_cast<void*>(&MergeVLBFile)},
                     {"GetOTFChineseName", reinterpret_cast<void*>(&GetOTFChineseName)},
                 });
}

ForgeBinding::~ForgeBinding() {
  UnregisterModule(u"GlyphForge.dll");
  binding = nullptr;
}

void ForgeBinding::Renumbered(const char* library, std::vector<std::uint32_t> codes) {
  libraryCodes_[Key(library)] = std::move(codes);
}

void ForgeBinding::Built(const char* library, const char* font) {
  const auto codes = libraryCodes_.find(Key(library));
  // Copied, not moved, because several fonts may be built from one library.
  if (codes != libraryCodes_.end()) fontCodes_[Key(font)] = codes->second;
  if (built_) built_(NarrowToWide(font));
}

std::vector<std::uint32_t> ForgeBinding::RealCodesOf(const std::u16string& fontPath) const {
  // The path arrives wide here and narrow in Built; PathKey brings both to the same form.
  const auto found = fontCodes_.find(PathKey(fontPath));
  return found == fontCodes_.end() ? std::vector<std::uint32_t>() : found->second;
}

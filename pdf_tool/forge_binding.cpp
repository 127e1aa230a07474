/*
 * Offers glyph_forge's font operations as C functions registered under the module name
 * GlyphForge.dll. The functions reach the living ForgeBinding through a global pointer and run in
 * Guarded, while OnScratchCopies writes their inputs to real files, runs the operation there and
 * stores the result as a memory file. ModifyVLBCode also leaves behind the codes a library had
 * before, which pass to the fonts built from it and are read back with RealCodesOf.
 */
#include "forge_binding.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "forge_operations.h"
#include "glyph_file.h"
#include "platform/code_page.h"
#include "platform/native/memory_machine.h"
#include "platform/native/module_registry.h"
#include "platform/system_calls.h"

namespace fs = std::filesystem;

namespace {

// Plain C functions carry no object, so they find it here. Each constructor sets the pointer and
// each destructor clears it, so only one ForgeBinding may live at a time.
ForgeBinding* binding = nullptr;

// Paths as Windows compares them: full, ASCII letters in either case.
std::u16string PathKey(const std::u16string& path) {
  // Both maps are keyed this way, so C:\a\x.vlb and c:\A\X.VLB find the same entry. Letters
  // outside ASCII keep their case.
  std::u16string key = System().fullPath(path);
  for (char16_t& c : key)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  return key;
}

std::u16string Key(const char* path) { return PathKey(NarrowToWide(path)); }

// The ini file gets no scratch copy: its three names are read through System() and passed on as
// values.
suite::FontNames IniNames(const char* ini) {
  const std::u16string file = NarrowToWide(ini);
  return {System().readProfileText(file, u"NAME", u"ChnName"),
          System().readProfileText(file, u"NAME", u"EngName"),
          System().readProfileText(file, u"NAME", u"PsName")};
}

// Exceptions must not cross the C boundary, as in the DLL.
template <typename Operation>
int Guarded(Operation operation) {
  try {
    // The pointer is tested before the operation runs, so the operations can use binding without a
    // test of their own. An exception gives 0, the same as an ordinary failure.
    return binding != nullptr && operation() ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

using Paths = std::vector<fs::path>;

int GlyphToLibrary(const char* glyphFile, const char* library, glyph_forge::CodeWidth width) {
  return Guarded([&] {
    return binding->OnScratchCopies({glyphFile}, library,
                                    [&](const Paths& in, const fs::path& out) {
                                      return glyph_forge::convertGlyphFile(in[0], out, width);
                                    });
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
    std::vector<std::uint32_t> codes;
    const bool done =
        binding->OnScratchCopies({library}, library, [&](const Paths& in, const fs::path& out) {
          const suite::ReadResult before = suite::readGlyphFile(in[0]);
          for (const suite::Glyph& glyph : before.set.glyphs) codes.push_back(glyph.code);
          // renumberLibrary changes its file in place, so it works on a copy at out, the file that
          // is stored back over the library.
          fs::copy_file(in[0], out);
          return glyph_forge::renumberLibrary(out, firstCode);
        });
    // Recorded only once the renumbered library has been stored; after a failure the earlier
    // record stands.
    if (done) binding->Renumbered(library, std::move(codes));
    return done;
  });
}

int BuildFont(const char* library, suite::GlyphFileFormat format, const char* font, const char* ini,
              const char* companion) {
  return Guarded([&] {
    // The order matters: the operation takes the library as in[0] and the companion, when there is
    // one, as in[1].
    std::vector<const char*> inputs = {library};
    if (companion != nullptr) inputs.push_back(companion);
    const suite::FontNames names = IniNames(ini);
    const bool done =
        binding->OnScratchCopies(inputs, font, [&](const Paths& in, const fs::path& out) {
          return glyph_forge::buildFont(in[0], format, out, names,
                                        companion ? std::optional<fs::path>(in[1]) : std::nullopt);
        });
    if (done) binding->Built(library, font);
    return done;
  });
}

int ConvertVLBToOTF(const char* library, const char* font, const char* ini) {
  return BuildFont(library, suite::GlyphFileFormat::Vlb, font, ini, nullptr);
}

int ConvertBLBToTTF(const char* library, const char* font, const char* ini) {
  return BuildFont(library, suite::GlyphFileFormat::Blb, font, ini, nullptr);
}

int CreateYSttf(const char* companion, const char* library, const char* font, const char* ini) {
  // BuildFont reads a null companion as a font without one, so a missing name is refused here
  // instead of building a different font.
  if (companion == nullptr || *companion == '\0') return 0;
  return BuildFont(library, suite::GlyphFileFormat::Blb, font, ini, companion);
}

int MergeVLBFile(const char* target, const char* other) {
  return Guarded([&] {
    // The target is both first input and output. The merge happens on scratch copies, so a failed
    // one leaves the target as it was.
    return binding->OnScratchCopies({target, other}, target,
                                    [&](const Paths& in, const fs::path& out) {
                                      fs::copy_file(in[0], out);
                                      return glyph_forge::mergeLibraries(out, in[1]);
                                    });
  });
}

int GetOTFChineseName(const char* font, char* buffer, int size) {
  return Guarded([&] {
    if (buffer == nullptr || size <= 0) return false;
    std::optional<std::u16string> name;
    // With a null output nothing is stored. The result is not needed: if the font cannot be read,
    // name stays empty and the call fails below.
    binding->OnScratchCopies({font}, nullptr, [&](const Paths& in, const fs::path&) {
      name = glyph_forge::chineseFamilyName(in[0]);
      return true;
    });
    const std::string narrow = name ? WideToNarrow(*name) : std::string();
    // The terminator needs room too: a name of 8 bytes needs a size of at least 9. A name that
    // does not fit is refused, never cut short.
    if (narrow.empty() || narrow.size() >= static_cast<std::size_t>(size)) return false;
    std::memcpy(buffer, narrow.c_str(), narrow.size() + 1);
    return true;
  });
}

}  // namespace

ForgeBinding::ForgeBinding(std::function<void(const std::u16string&)> built)
    : built_(std::move(built)) {
  // mkdtemp writes the folder's real name over the X's, so the pattern must be a buffer of our
  // own.
  std::string pattern = (fs::temp_directory_path() / "kxop-pdf-forge-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot make a scratch folder in " +
                             fs::temp_directory_path().string());
  scratch_ = pattern;
  // Set before the module is registered, so that no registered function can be called while it is
  // null.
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
  // The reverse of the constructor's order: the functions go first, then the pointer and folder
  // they use.
  UnregisterModule(u"GlyphForge.dll");
  binding = nullptr;
  std::error_code ignored;
  fs::remove_all(scratch_, ignored);
}

bool ForgeBinding::OnScratchCopies(
    const std::vector<const char*>& inputs, const char* output,
    const std::function<bool(const std::vector<fs::path>&, const fs::path&)>& operation) {
  std::vector<fs::path> copies;
  bool ok = true;
  for (const char* input : inputs) {
    std::string bytes;
    // A null or unreadable input skips the operation but not the cleanup at the end, which removes
    // the copies already made.
    if (input == nullptr || !System().readFile(NarrowToWide(input), bytes)) {
      ok = false;
      break;
    }
    // The counter runs on across calls, so names do not repeat: at 5, two inputs and an output
    // become in5, in6 and out7.
    copies.push_back(scratch_ / ("in" + std::to_string(next_++)));
    std::ofstream(copies.back(), std::ios::binary) << bytes;
  }
  const fs::path out = scratch_ / ("out" + std::to_string(next_++));
  ok = ok && operation(copies, out);
  if (ok && output != nullptr) {
    std::ifstream file(out, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // If the operation left no output file, the stream failed to open and the call fails without
    // storing an empty result.
    ok = static_cast<bool>(file) || file.eof();
    if (ok) PutMemoryFile(NarrowToWide(output), std::move(bytes));
  }
  std::error_code ignored;
  for (const fs::path& copy : copies) fs::remove(copy, ignored);
  fs::remove(out, ignored);
  return ok;
}

void ForgeBinding::Renumbered(const char* library, std::vector<std::uint32_t> codes) {
  libraryCodes_[Key(library)] = std::move(codes);
}

void ForgeBinding::Built(const char* library, const char* font) {
  const auto codes = libraryCodes_.find(Key(library));
  // A font takes the codes its library has on record at this moment; renumbering the library later
  // does not change them.
  if (codes != libraryCodes_.end()) fontCodes_[Key(font)] = codes->second;
  // Called after the codes are stored, so the callback can already ask RealCodesOf about the new
  // font.
  if (built_) built_(NarrowToWide(font));
}

std::vector<std::uint32_t> ForgeBinding::RealCodesOf(const std::u16string& fontPath) const {
  const auto found = fontCodes_.find(PathKey(fontPath));
  return found == fontCodes_.end() ? std::vector<std::uint32_t>() : found->second;
}

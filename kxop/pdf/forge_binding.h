#ifndef OUTPUT_PRINT_KXOP_PDF_FORGE_BINDING_H
#define OUTPUT_PRINT_KXOP_PDF_FORGE_BINDING_H

#include <functional>
#include <map>
#include <string>
#include <vector>

// GlyphForge.dll natively: its exports over the files of the in-memory
// machine, each running the suite's own operation (forge_operations.h) on
// the files' bytes, with no file on disk. It remembers the codes a library file had
// before a job renumbered it to index codes, so that the font built from it
// can name the real code of each glyph. Registered as "GlyphForge.dll"
// while it lives.
class ForgeBinding {
 public:
  // built hears of each font built: its path.
  explicit ForgeBinding(std::function<void(const std::u16string&)> built = nullptr);
  ForgeBinding(const ForgeBinding&) = delete;
  ForgeBinding& operator=(const ForgeBinding&) = delete;
  ~ForgeBinding();

  // The real codes of the glyphs of a font built at index codes, in glyph
  // order; empty for a font built at the glyphs' own codes.
  std::vector<std::uint32_t> RealCodesOf(const std::u16string& fontPath) const;

  // What the exports tell: a library renumbered from these codes, a font
  // built from a library.
  void Renumbered(const char* library, std::vector<std::uint32_t> codes);
  void Built(const char* library, const char* font);

 private:
  std::map<std::u16string, std::vector<std::uint32_t>> libraryCodes_;  // by full upper-case path
  std::map<std::u16string, std::vector<std::uint32_t>> fontCodes_;
  std::function<void(const std::u16string&)> built_;
};

#endif  // OUTPUT_PRINT_KXOP_PDF_FORGE_BINDING_H

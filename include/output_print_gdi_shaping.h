// Glyph indices for text with characters above U+FFFF. Wine's TextOutW,
// ExtTextOutW and GetTextExtentPoint32W map each UTF-16 unit on its own for
// left-to-right text, so a surrogate pair reaches a font's format 12 cmap
// only through Uniscribe. Programs including this link usp10.
#ifndef OUTPUT_PRINT_GDI_SHAPING_H
#define OUTPUT_PRINT_GDI_SHAPING_H

#include <usp10.h>
#include <windows.h>

#include <vector>

class GdiShapedGlyphs {
 public:
  static bool HasSurrogatePair(const wchar_t* text, int length) {
    for (int i = 0; i + 1 < length; ++i)
      if (IS_HIGH_SURROGATE(text[i]) && IS_LOW_SURROGATE(text[i + 1])) return true;
    return false;
  }

  // The glyphs Uniscribe picks in the DC's font, runs in logical order (the
  // sheets draw one character at a time); empty when shaping fails.
  static std::vector<WORD> Of(HDC dc, const wchar_t* text, int length) {
    if (length <= 0) return {};
    // At most one item per unit, plus the closing item ScriptItemize adds.
    std::vector<SCRIPT_ITEM> items(static_cast<std::size_t>(length) + 2);
    int itemCount = 0;
    if (FAILED(ScriptItemize(text, length, static_cast<int>(items.size()) - 1, nullptr, nullptr,
                             items.data(), &itemCount)))
      return {};
    std::vector<WORD> glyphs;
    SCRIPT_CACHE cache = nullptr;
    for (int i = 0; i < itemCount; ++i) {
      const int start = items[i].iCharPos;
      const int count = items[i + 1].iCharPos - start;
      // The buffer size Uniscribe's documentation advises.
      std::vector<WORD> run(static_cast<std::size_t>(count) * 3 / 2 + 16);
      std::vector<WORD> clusters(static_cast<std::size_t>(count));
      std::vector<SCRIPT_VISATTR> attributes(run.size());
      int runLength = 0;
      if (FAILED(ScriptShape(dc, &cache, text + start, count, static_cast<int>(run.size()),
                             &items[i].a, run.data(), clusters.data(), attributes.data(),
                             &runLength))) {
        glyphs.clear();
        break;
      }
      glyphs.insert(glyphs.end(), run.begin(), run.begin() + runLength);
    }
    ScriptFreeCache(&cache);
    return glyphs;
  }
};

#endif  // OUTPUT_PRINT_GDI_SHAPING_H

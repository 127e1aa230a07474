#ifndef OUTPUT_PRINT_SHEETS_FONT_SLOT_H
#define OUTPUT_PRINT_SHEETS_FONT_SLOT_H

#include <cstddef>
#include <cstdint>

// The fonts every sheet keeps, each for one use.
enum class FontSlot : std::size_t {
  kTitle,          // the title
  kSubtitle,       // the subtitle and the page number
  kCaption,        // hexadecimal codes and captions
  kReference,      // reference glyphs up to U+FFFF
  kReferenceExtB,  // reference glyphs above U+FFFF
  kFontSize1,      // the font under test at fontSize1
  kFontSize2,      // ... at fontSize2
  kFontSize3,      // ... at fontSize3
};
constexpr std::size_t kFontSlotCount = static_cast<std::size_t>(FontSlot::kFontSize3) + 1;

// The reference slot that holds a code's glyph.
constexpr FontSlot ReferenceSlotFor(std::uint32_t code) {
  return code > 0xFFFF ? FontSlot::kReferenceExtB : FontSlot::kReference;
}

#endif  // OUTPUT_PRINT_SHEETS_FONT_SLOT_H

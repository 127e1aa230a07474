#ifndef OUTPUT_PRINT_JOB_JOB_CAPTIONS_H
#define OUTPUT_PRINT_JOB_JOB_CAPTIONS_H

#include <cstdint>
#include <string>
#include <vector>

// The multi-contrast sheet's title, with the character count when it is 1 or more.
std::u16string MultiContrastTitle(std::int32_t printCharCount);

// The multi-contrast subtitle: the reference face (or "砚秀"), then each
// font's name (the given names, or else the display names), then " @" and
// the caption prefix.
std::u16string MultiContrastSubtitle(const std::u16string& refFontName,
                                     const std::vector<std::u16string>& printFontNames,
                                     const std::vector<std::u16string>& displayNames,
                                     const std::u16string& captionPrefix);

// The contrast sheet's column caption: ":" and "  第k列" before each column
// name, then the number of the column of the font under test.
std::u16string ContrastColumnCaption(const std::vector<std::u16string>& columnNames);

#endif  // OUTPUT_PRINT_JOB_JOB_CAPTIONS_H

#ifndef OUTPUT_PRINT_TESTS_WINE_FONTS_H
#define OUTPUT_PRINT_TESTS_WINE_FONTS_H

// The font behind the face "墨岚砚秀扩展B" in the Wine prefix.
inline constexpr wchar_t kHanaMinBFile[] =
    L"Z:\\usr\\share\\fonts\\truetype\\hanazono\\HanaMinB.ttf";

#endif  // OUTPUT_PRINT_TESTS_WINE_FONTS_H

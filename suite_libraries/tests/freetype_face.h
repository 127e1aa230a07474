#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

// The first face of a font file, read by FreeType: the independent reader
// that renders glyphs for comparison.
class FreeTypeFace {
public:
    explicit FreeTypeFace(const std::filesystem::path& font);
    ~FreeTypeFace();
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;

    bool loaded() const { return face_ != nullptr; }
    FT_Face face() const { return face_; }

    // The unhinted glyph of code at a size of `em` pixels, placed with its
    // origin at (em/4, em) on a canvas of 1.5 em square; empty when the
    // code has no glyph.
    std::vector<uint8_t> render(uint32_t code, int em) const;

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

// Pixels whose coverage differs by more than half.
int differingPixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b);
int inkedPixels(const std::vector<uint8_t>& canvas);

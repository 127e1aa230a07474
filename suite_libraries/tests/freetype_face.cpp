/*
 * Opens the first face of a font with FreeType, draws single characters onto square grey canvases
 * and counts pixels in them. The canvas size depends on the em alone, so renders of two fonts at
 * one em can be compared pixel by pixel.
 */
#include "freetype_face.h"

#include <cstdlib>

FreeTypeFace::FreeTypeFace(const std::filesystem::path& font) {
    if (FT_Init_FreeType(&library_) != 0) return;
    if (FT_New_Face(library_, font.c_str(), 0, &face_) != 0) face_ = nullptr;
}

FreeTypeFace::~FreeTypeFace() {
    // The face goes first, because closing the library also destroys the faces that belong to it.
    if (face_ != nullptr) FT_Done_Face(face_);
    if (library_ != nullptr) FT_Done_FreeType(library_);
}

std::vector<uint8_t> FreeTypeFace::render(uint32_t code, int em) const {
    const FT_UInt index = FT_Get_Char_Index(face_, code);
    if (index == 0 || FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(em)) != 0 ||
        FT_Load_Glyph(face_, index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) {
        return {};
    }
    // At an em of 100 the canvas is 150 wide, with the origin at column 25 and the baseline at row
    // 100. Ink beyond the edges is cut off.
    const int side = em * 3 / 2;
    std::vector<uint8_t> canvas(static_cast<size_t>(side * side), 0);
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    uint8_t* pixels = canvas.data();
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        for (unsigned column = 0; column < bitmap.width; ++column) {
            const int x = em / 4 + slot->bitmap_left + static_cast<int>(column);
            const int y = em - slot->bitmap_top + static_cast<int>(row);
            if (x >= 0 && x < side && y >= 0 && y < side) {
                pixels[y * side + x] = bitmap.buffer[row * bitmap.pitch + column];
            }
        }
    }
    return canvas;
}

// Plain pointers: canvases of a million pixels, in unoptimized test builds.
int differingPixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.size() != b.size()) return -1;
    const uint8_t* pa = a.data();
    const uint8_t* pb = b.data();
    int count = 0;
    // Only differences above half the grey range count, which ignores slight changes in edge
    // smoothing.
    for (size_t i = 0, n = a.size(); i < n; ++i) count += std::abs(pa[i] - pb[i]) > 128 ? 1 : 0;
    return count;
}

int inkedPixels(const std::vector<uint8_t>& canvas) {
    const uint8_t* p = canvas.data();
    int count = 0;
    for (size_t i = 0, n = canvas.size(); i < n; ++i) count += p[i] > 128 ? 1 : 0;
    return count;
}

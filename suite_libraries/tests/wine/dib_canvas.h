#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The header of a top-down 32-bit DIB of the size.
BITMAPINFO topDownDibInfo(int width, int height);
// A top-down 32-bit DIB section of the size, its pixels in bits.
HBITMAP createTopDownDib(HDC dc, int width, int height, void** bits);

// A white 32-bit DIB section selected into a memory DC, for drawing text
// in a font chosen by face name and counting the dark pixels it leaves.
// output_print's Windows tests draw on it too.
class DibCanvas {
public:
    DibCanvas(int width, int height);
    // With a font of the face at the pixel height selected.
    DibCanvas(int width, int height, const std::wstring& face, int fontHeight);
    ~DibCanvas();
    DibCanvas(const DibCanvas&) = delete;
    DibCanvas& operator=(const DibCanvas&) = delete;

    HDC dc() const { return dc_; }
    // Selects the font; returns the face GDI actually selected.
    std::wstring selectFont(const std::wstring& face, int height);
    void clear();
    void draw(const std::wstring& text);
    // The pixels, row by row; true where dark.
    std::vector<bool> ink() const;
    int darkPixels() const;
    TEXTMETRICW metrics() const;
    // Whether GDI chose the font file at path for the selected face: the
    // sizes match. Wine reports the requested face, not the replacement,
    // by name.
    bool fontIsFile(const std::wstring& path) const;

private:
    int width_, height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ previousBitmap_;
    HFONT font_ = nullptr;
    HGDIOBJ previousFont_ = nullptr;
    const DWORD* pixels_ = nullptr;
};

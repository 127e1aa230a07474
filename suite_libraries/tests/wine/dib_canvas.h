#pragma once

#include <windows.h>

#include <string>

// A white 32-bit DIB section selected into a memory DC, for drawing text
// in a font chosen by face name and counting the dark pixels it leaves.
class DibCanvas {
public:
    DibCanvas(int width, int height);
    ~DibCanvas();
    DibCanvas(const DibCanvas&) = delete;
    DibCanvas& operator=(const DibCanvas&) = delete;

    // Selects the font; returns the face GDI actually selected.
    std::wstring selectFont(const std::wstring& face, int height);
    void clear();
    void draw(const std::wstring& text);
    int darkPixels() const;
    TEXTMETRICW metrics() const;

private:
    int width_, height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ previousBitmap_;
    HFONT font_ = nullptr;
    HGDIOBJ previousFont_ = nullptr;
    const DWORD* pixels_ = nullptr;
};

/*
 * Draws text through GDI into memory that the program reads directly, so tests can judge glyphs by
 * the ink they leave. The constructor selects a bitmap section into a memory DC; drawing goes
 * through that DC, and ink() reads the same memory through pixels_. GDI may batch its drawing,
 * hence the flushes before pixels are read. Objects that were selected before are kept, because
 * the destructor must put them back before deleting its own.
 */
#include "dib_canvas.h"

#include <algorithm>

BITMAPINFO topDownDibInfo(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

HBITMAP createTopDownDib(HDC dc, int width, int height, void** bits) {
    const BITMAPINFO info = topDownDibInfo(width, height);
    return CreateDIBSection(dc, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

DibCanvas::DibCanvas(int width, int height) : width_(width), height_(height), dc_(CreateCompatibleDC(nullptr)) {
    void* bits = nullptr;
    bitmap_ = createTopDownDib(dc_, width, height, &bits);
    pixels_ = static_cast<const DWORD*>(bits);
    previousBitmap_ = SelectObject(dc_, bitmap_);
    SetBkMode(dc_, TRANSPARENT);
    SetTextColor(dc_, RGB(0, 0, 0));
    clear();
}

DibCanvas::DibCanvas(int width, int height, const std::wstring& face, int fontHeight) : DibCanvas(width, height) {
    selectFont(face, fontHeight);
}

DibCanvas::~DibCanvas() {
    if (font_ != nullptr) {
        SelectObject(dc_, previousFont_);
        DeleteObject(font_);
    }
    SelectObject(dc_, previousBitmap_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}

std::wstring DibCanvas::selectFont(const std::wstring& face, int height) {
    LOGFONTW logFont{};
    // A negative height asks for the em height; a positive one would be matched against the cell
    // height, which includes internal leading.
    logFont.lfHeight = -height;
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.lfQuality = NONANTIALIASED_QUALITY;
    // Copies at most 31 characters; the zeroed struct supplies the terminator.
    face.copy(logFont.lfFaceName, LF_FACESIZE - 1);
    HFONT font = CreateFontIndirectW(&logFont);
    HGDIOBJ previous = SelectObject(dc_, font);
    // The new font is already selected, so the old one can be deleted. Only the first call stores
    // its predecessor: the DC's original font, which the destructor restores.
    if (font_ != nullptr) {
        DeleteObject(font_);
    } else {
        previousFont_ = previous;
    }
    font_ = font;
    wchar_t selected[LF_FACESIZE] = {};
    GetTextFaceW(dc_, LF_FACESIZE, selected);
    return selected;
}

void DibCanvas::clear() {
    const RECT all{0, 0, width_, height_};
    FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    GdiFlush();
}

void DibCanvas::draw(const std::wstring& text) {
    TextOutW(dc_, 4, 4, text.c_str(), static_cast<int>(text.size()));
    GdiFlush();
}

std::vector<bool> DibCanvas::ink() const {
    GdiFlush();
    std::vector<bool> dark(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    // Black text on white makes the low byte (blue) enough: 0 is dark, 255 is not.
    for (size_t i = 0; i < dark.size(); ++i) dark[i] = (pixels_[i] & 0xFF) < 128;
    return dark;
}

int DibCanvas::darkPixels() const {
    const std::vector<bool> dark = ink();
    return static_cast<int>(std::count(dark.begin(), dark.end(), true));
}

TEXTMETRICW DibCanvas::metrics() const {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    return metrics;
}

bool DibCanvas::fontIsFile(const std::wstring& path) const {
    WIN32_FILE_ATTRIBUTE_DATA file{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &file)) return false;
    // Table 0 with no buffer asks for the size of the font's data alone.
    const DWORD size = GetFontData(dc_, 0, 0, nullptr, 0);
    return size != GDI_ERROR && file.nFileSizeHigh == 0 && size == file.nFileSizeLow;
}

#include "dib_canvas.h"

DibCanvas::DibCanvas(int width, int height) : width_(width), height_(height), dc_(CreateCompatibleDC(nullptr)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    pixels_ = static_cast<const DWORD*>(bits);
    previousBitmap_ = SelectObject(dc_, bitmap_);
    SetBkMode(dc_, TRANSPARENT);
    SetTextColor(dc_, RGB(0, 0, 0));
    clear();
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
    logFont.lfHeight = -height;
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.lfQuality = NONANTIALIASED_QUALITY;
    face.copy(logFont.lfFaceName, LF_FACESIZE - 1);
    HFONT font = CreateFontIndirectW(&logFont);
    HGDIOBJ previous = SelectObject(dc_, font);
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

int DibCanvas::darkPixels() const {
    int count = 0;
    for (int i = 0; i < width_ * height_; ++i) count += (pixels_[i] & 0xFF) < 128 ? 1 : 0;
    return count;
}

TEXTMETRICW DibCanvas::metrics() const {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    return metrics;
}

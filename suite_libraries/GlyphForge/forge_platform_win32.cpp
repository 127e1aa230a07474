/*
 * Supplies the Windows side of GlyphForge: font names read from a profile file and UTF-16 text
 * converted to the ANSI code page. Both rely on wchar_t being 16 bits wide on Windows, like
 * char16_t.
 */
#include <windows.h>

#include <array>

#include "forge_platform.h"

namespace glyph_forge {

namespace {

std::u16string profileString(const std::filesystem::path& ini, const wchar_t* key) {
    std::array<wchar_t, 1024> buffer{};
    const DWORD length =
        GetPrivateProfileStringW(L"NAME", key, L"", buffer.data(), static_cast<DWORD>(buffer.size()), ini.c_str());
    // The returned length leaves out the terminating null, so the string holds just the value.
    return std::u16string(buffer.data(), buffer.data() + length);
}

}  // namespace

suite::FontNames readIniNames(const std::filesystem::path& ini) {
    return {profileString(ini, L"ChnName"), profileString(ini, L"EngName"), profileString(ini, L"PsName")};
}

std::string toAnsi(const std::u16string& text) {
    const auto* wide = reinterpret_cast<const wchar_t*>(text.c_str());
    // Passing -1 makes the count include the terminator: "AB" gives 3, and the resize below cuts
    // the string back to 2.
    const int length = WideCharToMultiByte(CP_ACP, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return {};
    std::string narrow(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide, -1, narrow.data(), length, nullptr, nullptr);
    narrow.resize(static_cast<size_t>(length - 1));
    return narrow;
}

}  // namespace glyph_forge

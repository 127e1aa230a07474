#include "code_arguments.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace glyph_maker {

std::optional<uint32_t> parseCode(std::string text) {
    if (text.size() > 2 && (text[0] == 'U' || text[0] == 'u') && text[1] == '+') text.erase(0, 2);
    if (text.empty() || text.size() > 6 || !std::all_of(text.begin(), text.end(), [](unsigned char c) {
            return std::isxdigit(c) != 0;
        })) {
        return std::nullopt;
    }
    const uint32_t code = static_cast<uint32_t>(std::stoul(text, nullptr, 16));
    if (code > suite::kMaxCode) return std::nullopt;
    return code;
}

std::optional<CodeRequest> parseCodeArgument(const std::string& text) {
    const size_t equals = text.find('=');
    const std::optional<uint32_t> source = parseCode(text.substr(0, equals));
    const std::optional<uint32_t> target = equals == std::string::npos ? source : parseCode(text.substr(equals + 1));
    if (!source || !target) return std::nullopt;
    return CodeRequest{*source, *target};
}

std::optional<double> parseTolerance(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    const bool number = !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) != 0 || text[0] == '.');
    if (!number || end != text.c_str() + text.size() || !std::isfinite(value) || value <= 0) return std::nullopt;
    return value;
}

std::optional<suite::GlyphFileFormat> formatOfExtension(const std::filesystem::path& path) {
    static const std::array<std::pair<const char*, suite::GlyphFileFormat>, 6> formats{{
        {".vec", suite::GlyphFileFormat::Vec},
        {".vecx", suite::GlyphFileFormat::Vecx},
        {".bec", suite::GlyphFileFormat::Bec},
        {".becx", suite::GlyphFileFormat::Becx},
        {".vlb", suite::GlyphFileFormat::Vlb},
        {".blb", suite::GlyphFileFormat::Blb},
    }};
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [name, format] : formats) {
        if (extension == name) return format;
    }
    return std::nullopt;
}

}  // namespace glyph_maker

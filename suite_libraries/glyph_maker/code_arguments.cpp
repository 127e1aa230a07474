/*
 * Turns command-line text into checked values: code requests, a tolerance, a face index and a
 * glyph file format. Code arguments are split at commas into items, each item takes the range
 * branch or the single-code branch, and both read their codes through the same hexadecimal parser.
 * The list parsers return an error text, or nothing on success, and append to one request list, so
 * requests keep the order in which they were typed. The first error ends the parse and drops the
 * requests gathered so far. The remaining parsers stand alone and report failure as an empty
 * optional.
 */
#include "code_arguments.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace glyph_maker {

namespace {

bool isAll(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text == "all";
}

// Why text is no code; nothing when code holds it.
std::optional<std::string> parseHexCode(const std::string& text, uint32_t& code) {
    // The size test demands a character after the prefix, so a bare "U+" is not stripped and fails
    // the digit test at its U.
    const bool prefixed = text.size() > 2 && (text[0] == 'U' || text[0] == 'u') && text[1] == '+';
    const std::string digits = prefixed ? text.substr(2) : text;
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isxdigit(c) != 0; })) {
        return text + " is not a hexadecimal code";
    }
    code = 0;
    for (const char digit : digits) {
        const int lower = std::tolower(static_cast<unsigned char>(digit));
        code = code * 16 + static_cast<uint32_t>(std::isdigit(lower) != 0 ? lower - '0' : lower - 'a' + 10);
        // Testing after each digit keeps the product from wrapping: code is at most 0x10FFFF
        // before a multiplication, so it never exceeds 0x10FFFFF. Leading zeros do no harm.
        if (code > suite::kMaxCode) return text + " is above U+10FFFF";
    }
    return std::nullopt;
}

std::optional<std::string> parseRange(const std::string& item, size_t dash, std::vector<CodeRequest>& requests) {
    if (item.find('=') != std::string::npos) return "a range cannot be stored under another code: " + item;
    if (item.find('-', dash + 1) != std::string::npos) return item + " has more than one dash";
    const std::string firstText = item.substr(0, dash);
    const std::string lastText = item.substr(dash + 1);
    if (firstText.empty() || lastText.empty()) return "the range " + item + " lacks a code";
    uint32_t first = 0;
    uint32_t last = 0;
    if (std::optional<std::string> error = parseHexCode(firstText, first)) return error;
    if (std::optional<std::string> error = parseHexCode(lastText, last)) return error;
    if (first > last) return "the range " + item + " runs backwards";
    // Both ends are included: 4E00-4E02 adds three requests, 4E00-4E00 one. The loop ends because
    // last is at most 0x10FFFF, far from where ++code would wrap.
    for (uint32_t code = first; code <= last; ++code) requests.push_back({code, code});
    return std::nullopt;
}

std::optional<std::string> parseItem(const std::string& item, std::vector<CodeRequest>& requests) {
    if (item.empty()) return std::string("an empty item (a comma too many)");
    // parseCodeArguments takes a lone "all" before any item gets here, so this one came with other
    // items or arguments.
    if (isAll(item)) return std::string("all stands alone, as the only code argument");
    const size_t dash = item.find('-');
    // Dashes are looked for before equals signs, so 4E00-4FFF=20000 reaches parseRange and gets
    // its message about ranges.
    if (dash != std::string::npos) return parseRange(item, dash, requests);
    const size_t equals = item.find('=');
    // Without an equals sign the position is npos and substr takes the whole item, so source and
    // target are the same text. A second equals sign stays in the target and fails there as no
    // digit.
    const std::string sourceText = item.substr(0, equals);
    const std::string targetText = equals == std::string::npos ? sourceText : item.substr(equals + 1);
    if (sourceText.empty() || targetText.empty()) return item + " lacks a code";
    CodeRequest request{};
    if (std::optional<std::string> error = parseHexCode(sourceText, request.sourceCode)) return error;
    if (std::optional<std::string> error = parseHexCode(targetText, request.code)) return error;
    requests.push_back(request);
    return std::nullopt;
}

std::optional<std::string> parseList(const std::string& argument, std::vector<CodeRequest>& requests) {
    if (argument.empty()) return std::string("an empty argument");
    size_t start = 0;
    while (true) {
        const size_t comma = argument.find(',', start);
        // At the last item comma is npos, and the length still covers all that is left. After a
        // trailing comma start equals the argument's size, substr gives an empty item, and
        // parseItem refuses it.
        if (std::optional<std::string> error = parseItem(argument.substr(start, comma - start), requests)) {
            return error;
        }
        if (comma == std::string::npos) return std::nullopt;
        start = comma + 1;
    }
}

}  // namespace

ParsedCodes parseCodeArguments(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return {std::nullopt, "no codes given"};
    if (arguments.size() == 1 && isAll(arguments[0])) return {CodeSelection{true, {}}, {}};
    CodeSelection selection;
    for (const std::string& argument : arguments) {
        if (std::optional<std::string> error = parseList(argument, selection.requests)) {
            return {std::nullopt, "bad codes \"" + argument + "\": " + *error};
        }
    }
    return {std::move(selection), {}};
}

std::optional<double> parseTolerance(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod would also take leading blanks, a sign, "inf" or "nan"; asking for a digit or a point
    // first shuts these out.
    const bool number = !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) != 0 || text[0] == '.');
    // The whole text must be used up, so "0.5em" fails, and an overflow such as 1e999 fails as
    // infinite.
    if (!number || end != text.c_str() + text.size() || !std::isfinite(value) || value <= 0) return std::nullopt;
    return value;
}

std::optional<long> parseFaceIndex(const std::string& text) {
    constexpr long kLargestIndex = 65535;  // FreeType keeps the bits above for variation instances
    // At most five digits get through, so stol cannot throw for a number out of range; 65536 to
    // 99999 are left to the limit below.
    if (text.empty() || text.size() > 5 ||
        !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) {
        return std::nullopt;
    }
    const long index = std::stol(text);
    if (index > kLargestIndex) return std::nullopt;
    return index;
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
    // extension() keeps the dot, hence the dots in the table. A path without an extension gives an
    // empty text, which matches no entry.
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [name, format] : formats) {
        if (extension == name) return format;
    }
    return std::nullopt;
}

}  // namespace glyph_maker

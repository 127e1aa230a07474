/*
 * Builds the sfnt name table: a header, a sorted run of 12-byte records, then the UTF-16 strings
 * they point into. The PostScript name is filtered first, and if nothing is left of it, or a
 * family name is empty, there is no table. One loop fills two writers, records and strings, which
 * are joined at the end.
 */
#include <algorithm>
#include <tuple>

#include "byte_io.h"
#include "font_tables.h"

namespace suite {

namespace {

constexpr uint16_t kWindows = 3;
constexpr uint16_t kUnicodeBmp = 1;
constexpr uint16_t kEnglishUs = 0x0409;
constexpr uint16_t kChinesePrc = 0x0804;

struct NameRecord {
    uint16_t language;
    uint16_t nameId;
    std::u16string text;
};

// PostScript names are printable ASCII without the delimiters of the
// PostScript language, at most 63 characters.
std::u16string postScriptName(const std::u16string& wanted) {
    const std::u16string forbidden = u"[](){}<>/%";
    std::u16string name;
    for (char16_t c : wanted) {
        // Drops spaces too, since 32 is outside the range: "Song (Bold)" becomes "SongBold". The
        // cut to 63 follows, so it counts kept characters only.
        if (c > 32 && c < 127 && forbidden.find(c) == std::u16string::npos) name += c;
    }
    return name.substr(0, 63);
}

}  // namespace

std::optional<FontTable> nameTable(const FontNames& names) {
    const std::u16string postScript = postScriptName(names.postScript);
    if (names.chinese.empty() || names.english.empty() || postScript.empty()) return std::nullopt;
    std::vector<NameRecord> records{
        {kEnglishUs, 1, names.english},  {kEnglishUs, 2, u"Regular"},       {kEnglishUs, 3, postScript},
        {kEnglishUs, 4, names.english},  {kEnglishUs, 5, u"Version 1.000"}, {kEnglishUs, 6, postScript},
        {kChinesePrc, 1, names.chinese}, {kChinesePrc, 2, u"Regular"},      {kChinesePrc, 4, names.chinese},
    };
    // The format wants records ordered by platform, encoding, language and name id; the first two
    // are the same throughout.
    std::sort(records.begin(), records.end(), [](const NameRecord& a, const NameRecord& b) {
        return std::tie(a.language, a.nameId) < std::tie(b.language, b.nameId);
    });

    ByteWriter strings;
    ByteWriter out;
    out.u16(0);
    out.u16(static_cast<uint16_t>(records.size()));
    // Where the strings start: 9 records give 6 + 12 * 9 = 114.
    out.u16(static_cast<uint16_t>(6 + 12 * records.size()));
    for (const NameRecord& record : records) {
        out.u16(kWindows);
        out.u16(kUnicodeBmp);
        out.u16(record.language);
        out.u16(record.nameId);
        out.u16(static_cast<uint16_t>(record.text.size() * 2));
        // Relative to the start of the strings, so it must be taken before this record's text is
        // added.
        out.u16(static_cast<uint16_t>(strings.size()));
        for (char16_t c : record.text) strings.u16(c);
    }
    out.append(strings.bytes());
    return FontTable{"name", out.take()};
}

}  // namespace suite

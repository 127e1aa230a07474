/*
 * Classifies file names by extension, using one table that gives each extension its kind and role.
 * KindOfName looks a name up in it, while HasRole and ExtensionsOf filter it by role; the public
 * functions only fix the character type or the role. An extension added to the table therefore
 * reaches the checks and the messages together.
 */
#include "vocabulary/file_kinds.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace {

enum class Role { Glyph, Font };

struct KindRow {
  const char* extension;  // lower case
  FileKind kind;
  Role role;
};

// Row order is also the order of the extensions in messages.
constexpr KindRow kKinds[] = {
    {"vec", FileKind::Vec, Role::Glyph}, {"vecx", FileKind::Vecx, Role::Glyph},
    {"bec", FileKind::Bec, Role::Glyph}, {"becx", FileKind::Becx, Role::Glyph},
    {"vlb", FileKind::Vlb, Role::Glyph}, {"blb", FileKind::Blb, Role::Glyph},
    {"ttf", FileKind::Ttf, Role::Font},  {"otf", FileKind::Otf, Role::Font},
};

// An ASCII letter in lower case, other ASCII as it is, 0 for any other unit.
template <typename Char>
char LowerAscii(Char c) {
  // Where char is signed, a byte such as 0xE9 would be negative and pass the test for ASCII below.
  const auto unit = static_cast<std::make_unsigned_t<Char>>(c);
  if (unit >= 'A' && unit <= 'Z') return static_cast<char>(unit - 'A' + 'a');
  // Narrowing a wider unit would drop its high byte and turn 0x0174 into 0x74, a "t"; 0 matches no
  // letter of an extension.
  return unit < 0x80 ? static_cast<char>(unit) : '\0';
}

template <typename Char>
FileKind KindOfName(const std::basic_string<Char>& name) {
  const std::size_t dot = name.rfind(Char('.'));
  // "a.b.TTF" gives start 4 and length 3; a name ending in a dot gives length 0, which fits no
  // row.
  const std::size_t start = dot == std::basic_string<Char>::npos ? 0 : dot + 1;
  const std::size_t length = name.size() - start;
  // The lengths are compared first because std::equal is given no end for the extension.
  for (const KindRow& row : kKinds)
    if (length == std::strlen(row.extension) &&
        std::equal(name.begin() + start, name.end(), row.extension,
                   [](Char c, char lower) { return LowerAscii(c) == lower; }))
      return row.kind;
  return FileKind::Other;
}

bool HasRole(FileKind kind, Role role) {
  // FileKind::Other has no row, so it has neither role.
  return std::any_of(std::begin(kKinds), std::end(kKinds),
                     [&](const KindRow& row) { return row.kind == kind && row.role == role; });
}

std::string ExtensionsOf(Role role) {
  std::string list;
  for (const KindRow& row : kKinds)
    if (row.role == role) list += (list.empty() ? "." : " .") + std::string(row.extension);
  return list;
}

}  // namespace

FileKind KindOfFile(const std::u16string& name) { return KindOfName(name); }
FileKind KindOfFile(const std::string& name) { return KindOfName(name); }

bool IsGlyphFile(FileKind kind) { return HasRole(kind, Role::Glyph); }
bool IsFontFile(FileKind kind) { return HasRole(kind, Role::Font); }

std::string GlyphFileExtensions() { return ExtensionsOf(Role::Glyph); }
std::string FontFileExtensions() { return ExtensionsOf(Role::Font); }

#include "vocabulary/file_kinds.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

enum class Role { Glyph, Font };

struct KindRow {
  const char* extension;  // lower case
  FileKind kind;
  Role role;
};

constexpr KindRow kKinds[] = {
    {"vec", FileKind::Vec, Role::Glyph}, {"vecx", FileKind::Vecx, Role::Glyph},
    {"bec", FileKind::Bec, Role::Glyph}, {"becx", FileKind::Becx, Role::Glyph},
    {"vlb", FileKind::Vlb, Role::Glyph}, {"blb", FileKind::Blb, Role::Glyph},
    {"ttf", FileKind::Ttf, Role::Font},  {"otf", FileKind::Otf, Role::Font},
};

template <typename Char>
FileKind KindOfName(const std::basic_string<Char>& name) {
  const std::size_t dot = name.rfind(Char('.'));
  const std::size_t start = dot == std::basic_string<Char>::npos ? 0 : dot + 1;
  const std::size_t length = name.size() - start;
  for (const KindRow& row : kKinds)
    if (length == std::strlen(row.extension) &&
        std::equal(name.begin() + start, name.end(), row.extension, [](Char c, char lower) {
          return c < 0x80 && std::tolower(static_cast<unsigned char>(c)) == lower;
        }))
      return row.kind;
  return FileKind::Other;
}

bool HasRole(FileKind kind, Role role) {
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

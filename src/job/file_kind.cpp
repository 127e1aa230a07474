#include "job/file_kind.h"

#include "job/file_name_rules.h"

namespace {

constexpr FontFamilyFiles kOpenType = {u".vlb", u".otf", u"GlyphForge-OTF.ini"};
constexpr FontFamilyFiles kTrueType = {u".blb", u".ttf", u"GlyphForge-TTF.ini"};

}  // namespace

FileKind KindOfFile(const std::u16string& path) {
  const std::size_t dot = path.rfind(u'.');
  const std::u16string extension = dot == std::u16string::npos ? path : path.substr(dot + 1);
  const std::pair<const char16_t*, FileKind> kinds[] = {
      {u"VEC", FileKind::Vec},   {u"VECX", FileKind::Vecx}, {u"BEC", FileKind::Bec},
      {u"BECX", FileKind::Becx}, {u"VLB", FileKind::Vlb},   {u"BLB", FileKind::Blb},
      {u"TTF", FileKind::Ttf},   {u"OTF", FileKind::Otf},
  };
  for (const auto& [text, kind] : kinds)
    if (EqualsIgnoringCase(extension, text)) return kind;
  return FileKind::Other;
}

const FontFamilyFiles* FamilyFilesOf(FileKind kind) {
  switch (kind) {
    case FileKind::Vec:
    case FileKind::Vecx:
    case FileKind::Vlb:
      return &kOpenType;
    case FileKind::Bec:
    case FileKind::Becx:
    case FileKind::Blb:
      return &kTrueType;
    default:
      return nullptr;
  }
}

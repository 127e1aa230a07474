/*
 * Maps a file kind to one of two constant rows; callers get a pointer to static data, not to be
 * freed, and must expect null.
 */
#include "job/file_kind.h"

namespace {

constexpr FontFamilyFiles kOpenType = {u".vlb", u".otf", u"GlyphForge-OTF.ini"};
constexpr FontFamilyFiles kTrueType = {u".blb", u".ttf", u"GlyphForge-TTF.ini"};

}  // namespace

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

/*
 * Turns a face name into a loaded font through fontconfig. Resolve maps the name to a family with
 * FamilyFor, has FindFamily look for the nearest installed font, loads that file and keeps the
 * outcome in loaded_. A face is therefore searched for, and warned about, once per object.
 */
#include "platform/pdf/installed_faces.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "platform/pdf/utf8_text.h"

namespace {

struct Replacement {
  const char16_t* face;
  const char* family;
};

constexpr Replacement kReplacements[] = {
#include "font_replacements.inc"
};

// fontconfig's best match for a family: its file, member and family name.
struct Match {
  std::string file;
  int index = 0;
  std::string family;
};

// fontconfig answers with its nearest font, not necessarily the family asked for. True means only
// that a file was found, and the caller has to compare match.family.
bool FindFamily(const std::string& family, Match& match) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // FcFontMatch expects both substitutions to have been made on the pattern, so they come before
  // it.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* found = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (found == nullptr) return false;
  FcChar8* file = nullptr;
  FcChar8* name = nullptr;
  const bool ok = FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch;
  if (ok) {
    // The strings belong to found, so they are copied before it is destroyed.
    match.file = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(found, FC_INDEX, 0, &match.index);
    // The match counts as the family when any of its names is that family.
    match.family.clear();
    for (int i = 0; FcPatternGetString(found, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
      const std::string candidate = reinterpret_cast<const char*>(name);
      // The first name is the fallback, which the warning shows when none of the names is the
      // family asked for.
      if (i == 0 || FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0)
        match.family = candidate;
    }
  }
  FcPatternDestroy(found);
  return ok;
}

}  // namespace

InstalledFaces::InstalledFaces(std::function<void(const std::string&)> warn)
    : warn_(std::move(warn)) {}

// FcFini acts on the whole process's fontconfig state, which other InstalledFaces objects share.
InstalledFaces::~InstalledFaces() { FcFini(); }

std::string InstalledFaces::FamilyFor(const std::u16string& face) {
  for (const Replacement& row : kReplacements)
    if (face == row.face) return row.family;
  return Utf8Of(face);
}

std::shared_ptr<PdfFace> InstalledFaces::Resolve(const std::u16string& face) {
  const auto known = loaded_.find(face);
  if (known != loaded_.end()) return known->second;
  const std::string family = FamilyFor(face);
  Match match;
  std::shared_ptr<PdfFace> loaded;
  if (FindFamily(family, match)) loaded = PdfFace::FromFile(match.file, match.index);
  // A null face also warns, whether no font matched or the file did not load.
  if (warn_ && (loaded == nullptr ||
                FcStrCmpIgnoreCase(reinterpret_cast<const FcChar8*>(match.family.c_str()),
                                   reinterpret_cast<const FcChar8*>(family.c_str())) != 0))
    warn_("the face " + Utf8Of(face) + " is drawn in " +
          (loaded ? match.family + " (" + match.file + ")" : std::string("no font")) +
          ": the family " + family + " is not installed");
  // Null is kept too, so a face that failed is not tried again.
  loaded_[face] = loaded;
  return loaded;
}

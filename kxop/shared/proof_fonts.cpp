/*
 * Tells fonts and collections by the end of a file's name alone, without opening the file.
 */
#include "proof_fonts.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr std::initializer_list<const char*> kProofFonts = {KXOP_PROOF_FONTS};
constexpr std::initializer_list<const char*> kCollections = {KXOP_COLLECTIONS};

bool EndsWithAny(const std::string& name, std::initializer_list<const char*> extensions) {
  std::string lower = name;
  // Folds only A to Z, whatever the locale, so "A.TTF" matches ".ttf". The listed extensions are
  // not folded and must be in lower case.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
  return std::any_of(extensions.begin(), extensions.end(), [&](const std::string& extension) {
    // Tested first, as the subtraction would wrap round for a name shorter than the extension.
    return lower.size() >= extension.size() &&
           lower.compare(lower.size() - extension.size(), extension.size(), extension) == 0;
  });
}

}  // namespace

bool IsProofFont(const std::string& file) { return EndsWithAny(file, kProofFonts); }

bool IsCollection(const std::string& file) { return EndsWithAny(file, kCollections); }

std::string ProofFontExtensions() {
  std::string list;
  for (const char* extension : kProofFonts)
    list += (list.empty() ? "" : " ") + std::string(extension);
  return list;
}

/*
 * Sorts file names by extension and tells plain names from paths, on the text alone and without
 * touching the disk.
 */
#include "input_folders.h"

#include <algorithm>
#include <cctype>

namespace {

std::string LowerExtension(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  // A name without a dot counts as its own extension, so "vec" is a Glyph just as "a.VEC" is.
  std::string extension = dot == std::string::npos ? name : name.substr(dot + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

}  // namespace

InputKind KindOfInput(const std::string& name) {
  const std::string extension = LowerExtension(name);
  for (const char* glyph : {"vec", "vecx", "bec", "becx", "vlb", "blb"})
    if (extension == glyph) return InputKind::Glyph;
  if (extension == "ttf" || extension == "otf") return InputKind::Font;
  return InputKind::Other;
}

bool IsPlainName(const std::string& name) {
  // The colon rules out drive prefixes such as "C:a.vec", which hold no slash.
  return !name.empty() && name.find_first_of("\\/:") == std::string::npos && name != "." &&
         name != "..";
}

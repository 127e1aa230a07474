/*
 * Judges names and paths by their text alone, without asking the file system. Case is folded for
 * ASCII letters only, so other letters must match exactly.
 */
#include "job/file_name_rules.h"

#include <algorithm>

namespace {

char16_t UpperAscii(char16_t c) { return c >= u'a' && c <= u'z' ? c - u'a' + u'A' : c; }

bool IsReserved(char16_t c) {
  return c < 0x20 || std::u16string_view(u"<>:\"/\\|?*").find(c) != std::u16string_view::npos;
}

// CON, PRN, AUX, NUL, COM1-9, LPT1-9, CONIN$, CONOUT$: Windows opens the
// device for such a stem whatever extension follows.
bool IsDeviceName(const std::u16string& name) {
  // The stem ends at the first dot and loses its trailing spaces: "nul .tar.gz" gives "NUL", a
  // device name.
  std::u16string stem = name.substr(0, name.find(u'.'));
  while (!stem.empty() && stem.back() == u' ') stem.pop_back();
  std::transform(stem.begin(), stem.end(), stem.begin(), UpperAscii);
  for (const char16_t* device : {u"CON", u"PRN", u"AUX", u"NUL", u"CONIN$", u"CONOUT$"})
    if (stem == device) return true;
  // Exactly four characters, the last from 1 to 9, so "COM10" and "LPT0" are no device names here.
  return stem.size() == 4 && (stem.compare(0, 3, u"COM") == 0 || stem.compare(0, 3, u"LPT") == 0) &&
         stem[3] >= u'1' && stem[3] <= u'9';
}

}  // namespace

bool EqualsIgnoringCase(const std::u16string& a, const std::u16string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](char16_t x, char16_t y) { return UpperAscii(x) == UpperAscii(y); });
}

bool IsPlainFileName(const std::u16string& name) {
  if (name.empty() || name == u"." || name == u"..") return false;
  if (std::any_of(name.begin(), name.end(), IsReserved)) return false;
  if (name.back() == u'.' || name.back() == u' ') return false;
  return !IsDeviceName(name);
}

// A prefix test, which is why directory must end with a backslash: "C:\in" would also match
// "C:\input\a". The directory itself does not count as inside.
bool IsInsideDirectory(const std::u16string& directory, const std::u16string& fullPath) {
  return fullPath.size() > directory.size() &&
         EqualsIgnoringCase(fullPath.substr(0, directory.size()), directory);
}

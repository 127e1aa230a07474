/*
 * Searches from the end, so "a@b@c" gives prefix "a@b" and display "c".
 */
#include "job/name_prefix.h"

void SplitNamePrefix(std::u16string name, std::u16string& display, std::u16string& prefix) {
  const std::size_t at = name.rfind(u'@');
  if (at == std::u16string::npos) {
    display = name;
  } else {
    if (at >= 1) prefix = name.substr(0, at);
    display = name.substr(at + 1);
  }
}

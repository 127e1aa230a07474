/*
 * Brings a job or parameters text into the ANSI code page. Plain ASCII and bytes that are not
 * valid UTF-8 pass through unchanged; valid UTF-8 goes to UTF-16 and from there to ANSI. When that
 * last step fails, the text is searched again, character by character, for the place to quote.
 */
#include "job_text.h"

#include <windows.h>

namespace {

bool HasNonAscii(const std::string& bytes) {
  for (unsigned char c : bytes)
    if (c >= 0x80) return true;
  return false;
}

// The ANSI bytes of UTF-16 units; false when one has no ANSI character.
bool ToAnsi(const wchar_t* units, int count, std::string* ansi) {
  BOOL defaulted = FALSE;
  // Without WC_NO_BEST_FIT_CHARS a character the code page lacks could silently become a similar
  // one, and defaulted would stay false.
  const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, units, count, nullptr, 0,
                                       nullptr, &defaulted);
  if (size <= 0 || defaulted) return false;
  if (ansi != nullptr) {
    ansi->assign(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, units, count, &(*ansi)[0], size, nullptr,
                        nullptr);
  }
  return true;
}

// The text between markup around the first character without an ANSI one.
std::wstring TextThatDoesNotFit(const std::wstring& wide) {
  std::size_t at = 0;
  while (at < wide.size()) {
    // A surrogate pair is one character and is tested as a whole.
    const int units = IS_HIGH_SURROGATE(wide[at]) && at + 1 < wide.size() ? 2 : 1;
    if (!ToAnsi(&wide[at], units, nullptr)) break;
    at += static_cast<std::size_t>(units);
  }
  // In "<a>xyZ</a>" with Z unconvertible, at is 5, the last ">" before it is at 2 and the next "<"
  // at 6, which gives "xyZ".
  const std::size_t open = wide.find_last_of(L">\n", at);
  const std::size_t start = open == std::wstring::npos ? 0 : open + 1;
  const std::size_t end = wide.find_first_of(L"<\n", at);
  return wide.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
}

}  // namespace

AnsiText JobTextInAnsi(const std::string& bytes) {
  AnsiText result{bytes, {}};
  std::string& text = result.text;
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
  if (!HasNonAscii(text)) return result;
  // The strict flag makes this call the test for UTF-8 as well as the measure of the length.
  const int units = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                        static_cast<int>(text.size()), nullptr, 0);
  if (units <= 0) return result;  // not UTF-8: already ANSI
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &wide[0], units);
  // On failure text keeps its UTF-8 bytes, so error must be looked at first.
  if (!ToAnsi(wide.c_str(), units, &text))
    result.error = L"'" + TextThatDoesNotFit(wide) + L"' has a character that the ANSI code page " +
                   std::to_wstring(GetACP()) + L" lacks";
  return result;
}

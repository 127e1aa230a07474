/*
 * Converts text between the process's ANSI code page and UTF-16. The lenient conversions ask
 * Windows for the size, then fill a buffer of that size, and give an empty string on failure,
 * which a caller cannot tell from empty input. The strict one sizes its buffer from the byte
 * count, converts once and returns false for bytes the code page does not define.
 */
#include <windows.h>

#include <climits>

#include "platform/code_page.h"
#include "platform/win32/wide_text.h"

std::u16string NarrowToWide(const char* text) {
  if (text == nullptr || *text == '\0') return {};
  // With length -1 the count includes the closing NUL: "abc" gives 4 units in a single-byte code
  // page, and the resize below leaves 3.
  const int units = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  if (units <= 1) return {};
  std::u16string wide(static_cast<std::size_t>(units), u'\0');
  if (MultiByteToWideChar(CP_ACP, 0, text, -1, WideBuffer(wide), units) == 0) return {};
  wide.resize(static_cast<std::size_t>(units - 1));
  return wide;
}

// The whole length: a NUL inside a name must survive, or a check of the name
// would see only the text before it.
std::u16string NarrowToWide(const std::string& text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int units = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
  if (units <= 0) return {};
  std::u16string wide(static_cast<std::size_t>(units), u'\0');
  if (MultiByteToWideChar(CP_ACP, 0, text.data(), size, WideBuffer(wide), units) == 0) return {};
  return wide;
}

// No ANSI code page gives more units than bytes.
bool NarrowToWideStrictly(const std::string& text, std::u16string& wide) {
  if (text.empty()) return true;
  if (text.size() > INT_MAX) return false;
  // The text is added behind what wide already holds; a failed conversion cuts wide back to this
  // length.
  const std::size_t start = wide.size();
  const int size = static_cast<int>(text.size());
  wide.resize(start + text.size());
  const int units = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, text.data(), size,
                                        WideBuffer(wide) + start, size);
  wide.resize(start + static_cast<std::size_t>(units > 0 ? units : 0));
  return units > 0;
}

std::string WideToNarrow(const std::u16string& text) {
  if (text.empty()) return {};
  const wchar_t* wide = Wide(text);
  // The -1 makes the conversion stop at the first NUL in the text.
  const int bytes = WideCharToMultiByte(CP_ACP, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (bytes <= 1) return {};
  std::string narrow(static_cast<std::size_t>(bytes), '\0');
  if (WideCharToMultiByte(CP_ACP, 0, wide, -1, &narrow[0], bytes, nullptr, nullptr) == 0) return {};
  narrow.resize(static_cast<std::size_t>(bytes - 1));
  return narrow;
}

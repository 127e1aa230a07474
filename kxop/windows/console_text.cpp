/*
 * Carries text between the program's UTF-16 and the encodings around it: ANSI and GBK on the way
 * in, the console, UTF-8 or ANSI on the way out. Say and Warn both end in WriteText, which chooses
 * the form for each stream.
 */
#include "console_text.h"

#include <io.h>
#include <windows.h>

#include <vector>

namespace {

std::wstring FromCodePage(UINT codePage, const char* text) {
  // With length -1 the size includes the closing zero: 1 means empty text, 0 a failure, and both
  // give an empty string.
  const int size = MultiByteToWideChar(codePage, 0, text, -1, nullptr, 0);
  if (size <= 1) return {};
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(codePage, 0, text, -1, &wide[0], size);
  wide.resize(static_cast<std::size_t>(size - 1));
  return wide;
}

}  // namespace

void WriteText(std::FILE* stream, const std::wstring& text) {
  // WriteConsoleW bypasses the stream's buffer, so text still waiting there must go out first to
  // keep its order.
  std::fflush(stream);
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0;
  // This call fails for a handle that is no console, which makes it the test for pipes and files.
  if (GetConsoleMode(handle, &mode)) {
    DWORD written = 0;
    WriteConsoleW(handle, text.c_str(), static_cast<DWORD>(text.size()), &written, nullptr);
    return;
  }
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::vector<char> bytes(static_cast<std::size_t>(size > 0 ? size : 0));
  if (size > 0)
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(), size,
                        nullptr, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), stream);
  std::fflush(stream);
}

void Say(const std::wstring& line) { WriteText(stderr, L"kxop: " + line + L"\n"); }

void Warn(const std::wstring& line) { Say(L"warning: " + line); }

std::wstring FromAnsi(const std::string& text) { return FromCodePage(CP_ACP, text.c_str()); }

std::wstring FromGbk(const char* text) { return FromCodePage(936, text); }

std::optional<std::string> ToAnsi(const std::wstring& text) {
  BOOL defaulted = FALSE;
  const int count = static_cast<int>(text.size());
  // Without WC_NO_BEST_FIT_CHARS a lookalike could replace a character unnoticed, and the name
  // would mean another file.
  const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), count, nullptr, 0,
                                       nullptr, &defaulted);
  if (defaulted || (size <= 0 && count > 0)) return std::nullopt;
  std::string ansi(static_cast<std::size_t>(size), '\0');
  if (size > 0)
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), count, &ansi[0], size, nullptr,
                        nullptr);
  return ansi;
}

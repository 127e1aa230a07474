// The native build stands in for a Windows machine with code page 936.
#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/code_page.h"

namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  ~Converter() {
    if (handle_ != reinterpret_cast<iconv_t>(-1)) iconv_close(handle_);
  }

  // Empty on any failure, as the Windows conversions report.
  std::vector<char> Convert(const char* input, std::size_t size) {
    if (size == 0) return {};
    std::vector<char> output(size * 4 + 4);
    std::size_t written = output.size();
    if (!ConvertInto(input, size, output.data(), written)) return {};
    output.resize(written);
    return output;
  }

  // Converts into output, of room bytes; written becomes the bytes written.
  // False on any failure: a sequence it does not map, too little room.
  bool ConvertInto(const char* input, std::size_t size, char* output, std::size_t& written) {
    if (handle_ == reinterpret_cast<iconv_t>(-1)) return false;
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);  // a failed call may leave a state
    char* in = const_cast<char*>(input);
    char* out = output;
    std::size_t inLeft = size;
    std::size_t outLeft = written;
    if (iconv(handle_, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) return false;
    written -= outLeft;
    return true;
  }

 private:
  iconv_t handle_;
};

// Opening a converter costs more than most conversions, and code lists are
// converted line by line: each thread keeps one converter each way.
Converter& ToWide() {
  thread_local Converter converter("UTF-16LE", "CP936");
  return converter;
}

Converter& ToNarrow() {
  thread_local Converter converter("CP936", "UTF-16LE");
  return converter;
}

std::u16string WideOf(const char* text, std::size_t size) {
  const std::vector<char> bytes = ToWide().Convert(text, size);
  std::u16string wide(bytes.size() / 2, u'\0');
  if (!wide.empty()) std::memcpy(&wide[0], bytes.data(), wide.size() * 2);
  return wide;
}

}  // namespace

std::u16string NarrowToWide(const char* text) {
  return text == nullptr ? std::u16string() : WideOf(text, std::strlen(text));
}

// The whole length, embedded NULs included, as on Windows.
std::u16string NarrowToWide(const std::string& text) { return WideOf(text.data(), text.size()); }

// CP936 gives one unit for one byte at most.
bool NarrowToWideStrictly(const std::string& text, std::u16string& wide) {
  const std::size_t start = wide.size();
  wide.resize(start + text.size());
  std::size_t written = text.size() * 2;
  if (!ToWide().ConvertInto(text.data(), text.size(), reinterpret_cast<char*>(&wide[start]),
                            written)) {
    wide.resize(start);
    return false;
  }
  wide.resize(start + written / 2);
  return true;
}

std::string WideToNarrow(const std::u16string& text) {
  const std::vector<char> bytes =
      ToNarrow().Convert(reinterpret_cast<const char*>(text.data()), text.size() * 2);
  return std::string(bytes.begin(), bytes.end());
}

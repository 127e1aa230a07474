#include "job/xml_nesting.h"

namespace {

constexpr std::size_t kEnd = std::string::npos;

// Position after terminator, or kEnd when it never comes (the reader then
// fails there without going deeper).
std::size_t After(const std::string& xml, std::size_t from, const char* terminator) {
  const std::size_t at = xml.find(terminator, from);
  return at == kEnd ? kEnd : at + std::char_traits<char>::length(terminator);
}

// A document type declaration ("<!DOCTYPE" and white space) ends at the
// first ">" outside brackets.
std::size_t AfterDeclaration(const std::string& xml, std::size_t from) {
  int brackets = 0;
  for (std::size_t i = from; i < xml.size(); ++i) {
    if (xml[i] == '[') ++brackets;
    if (xml[i] == ']' && brackets > 0) --brackets;
    if (xml[i] == '>' && brackets == 0) return i + 1;
  }
  return kEnd;
}

// Returns the position after the tag; sets selfClosing for "<name/>".
std::size_t AfterStartTag(const std::string& xml, std::size_t from, bool& selfClosing) {
  char quote = 0;
  for (std::size_t i = from; i < xml.size(); ++i) {
    const char c = xml[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      selfClosing = xml[i - 1] == '/';
      return i + 1;
    }
  }
  return kEnd;
}

bool StartsAt(const std::string& xml, std::size_t at, const char* text) {
  return xml.compare(at, std::char_traits<char>::length(text), text) == 0;
}

bool IsDocumentType(const std::string& xml, std::size_t at) {
  constexpr std::size_t kLength = 9;  // "<!DOCTYPE"
  if (!StartsAt(xml, at, "<!DOCTYPE") || at + kLength >= xml.size()) return false;
  const char next = xml[at + kLength];
  return next == ' ' || next == '\t' || next == '\r' || next == '\n';
}

}  // namespace

bool NestsDeeperThan(const std::string& xml, std::size_t limit) {
  std::size_t depth = 0;
  for (std::size_t at = xml.find('<'); at != kEnd; at = xml.find('<', at)) {
    if (StartsAt(xml, at, "<!--")) {
      at = After(xml, at + 4, "-->");
    } else if (StartsAt(xml, at, "<![CDATA[")) {
      at = After(xml, at + 9, "]]>");
    } else if (StartsAt(xml, at, "<?")) {
      at = After(xml, at + 2, "?>");
    } else if (IsDocumentType(xml, at)) {
      at = AfterDeclaration(xml, at + 9);
    } else if (StartsAt(xml, at, "<!")) {
      // The reader skips any other "<!" node to its first ">", brackets or not.
      at = After(xml, at + 2, ">");
    } else if (StartsAt(xml, at, "</")) {
      if (depth > 0) --depth;
      at = After(xml, at + 2, ">");
    } else {
      bool selfClosing = false;
      at = AfterStartTag(xml, at + 1, selfClosing);
      if (!selfClosing && ++depth > limit) return true;
    }
    if (at == kEnd) break;
  }
  return false;
}

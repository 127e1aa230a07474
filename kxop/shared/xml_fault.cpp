/*
 * Finds the first reason a text fails to parse as XML. The "<" count is checked first, so a text
 * over the limit never reaches the parser; otherwise a copy is parsed and the address where
 * parsing stopped becomes an offset for Position.
 */
#include "xml_fault.h"

#include <algorithm>
#include <boost/property_tree/detail/rapidxml.hpp>
#include <vector>

#include "vocabulary/description_limits.h"

namespace {

// Line and column of a byte offset; a GBK lead byte and its trail byte are
// one column.
std::string Position(const std::string& text, std::size_t offset) {
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
      if (byte >= 0x81 && i + 1 < offset) ++i;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

std::optional<std::string> XmlFault(const std::string& text) {
  const auto tags = static_cast<std::size_t>(std::count(text.begin(), text.end(), '<'));
  if (tags > kMaxDescriptionTags)
    return "the text has " + std::to_string(tags) + " '<', more than the " +
           std::to_string(kMaxDescriptionTags) + " a job takes";
  namespace rapidxml = boost::property_tree::detail::rapidxml;
  // The parser writes into its input and needs a closing zero, so it gets a copy; offsets in the
  // copy match those in text.
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back('\0');
  rapidxml::xml_document<char> document;
  try {
    document.parse<rapidxml::parse_comment_nodes | rapidxml::parse_validate_closing_tags>(
        buffer.data());
  } catch (const rapidxml::parse_error& error) {
    const auto offset = static_cast<std::size_t>(error.where<char>() - buffer.data());
    return std::string("not well-formed XML at ") + Position(text, offset) + ": " + error.what();
  }
  return std::nullopt;
}

#ifndef OUTPUT_PRINT_HOST_TOOL_XML_FAULT_H
#define OUTPUT_PRINT_HOST_TOOL_XML_FAULT_H

#include <cstddef>
#include <optional>
#include <string>

// The job's limit of "<" characters (docs/job-description.md). Every level
// of nesting opens with one, so it also bounds how deep the parser recurses.
inline constexpr std::size_t kMaxXmlTags = 20000;

// What makes text (ANSI) no well-formed XML, with the line and column where
// the parser stopped, or nothing. Stricter than the job's reader, which
// lets a closing tag of another name end an element. Texts beyond the "<"
// limit are refused unparsed.
std::optional<std::string> XmlFault(const std::string& text);

#endif  // OUTPUT_PRINT_HOST_TOOL_XML_FAULT_H

#ifndef OUTPUT_PRINT_KXOP_SHARED_XML_FAULT_H
#define OUTPUT_PRINT_KXOP_SHARED_XML_FAULT_H

#include <optional>
#include <string>

// What makes text (ANSI) no well-formed XML, with the line and column where
// the parser stopped, or nothing. Stricter than the job's reader, which
// lets a closing tag of another name end an element. Texts beyond the "<"
// limit (kMaxDescriptionTags), which also bounds how deep the parser
// recurses, are refused unparsed.
std::optional<std::string> XmlFault(const std::string& text);

#endif  // OUTPUT_PRINT_KXOP_SHARED_XML_FAULT_H

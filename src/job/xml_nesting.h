#ifndef OUTPUT_PRINT_JOB_XML_NESTING_H
#define OUTPUT_PRINT_JOB_XML_NESTING_H

#include <cstddef>
#include <string>

// Whether elements in xml nest deeper than limit, counted the way the XML
// reader will meet them (comments, CDATA, declarations and quoted attribute
// values are skipped). The reader recurses once per level without a bound, so
// this runs before it.
bool NestsDeeperThan(const std::string& xml, std::size_t limit);

#endif  // OUTPUT_PRINT_JOB_XML_NESTING_H

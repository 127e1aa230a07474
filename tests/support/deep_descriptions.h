#ifndef OUTPUT_PRINT_TESTS_DEEP_DESCRIPTIONS_H
#define OUTPUT_PRINT_TESTS_DEEP_DESCRIPTIONS_H

#include <cstddef>
#include <string>
#include <vector>

// text times over.
std::string Repeated(const std::string& text, std::size_t times);

// levels times "<a>", inner, then as many "</a>".
std::string Nested(std::size_t levels, const std::string& inner = "");

// Nested levels inside root and printFiles, whose names hold a quote: a
// scan that takes the quote for an attribute value skips every tag up to the
// next quote, while the XML reader takes it as part of the name.
std::string QuoteInNameDescription(std::size_t levels);

// The texts that make the reader go deepest while their "<" count still
// lets them through: every "<" opening a level that is never closed (the
// reader recurses that far before it fails), and half as many levels closed
// (the whole tree is built, measured and destroyed).
std::vector<std::string> DeepestDescriptions();

#endif  // OUTPUT_PRINT_TESTS_DEEP_DESCRIPTIONS_H

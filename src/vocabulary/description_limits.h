#ifndef OUTPUT_PRINT_VOCABULARY_DESCRIPTION_LIMITS_H
#define OUTPUT_PRINT_VOCABULARY_DESCRIPTION_LIMITS_H

#include <cstddef>
#include <cstdint>

// Descriptions beyond these are refused. Real ones are a few kilobytes, a few
// dozen "<" and three levels deep.
constexpr std::size_t kMaxDescriptionBytes = 1 << 20;
// Every level of nesting opens with a "<", so this count also bounds how deep
// the XML reader, which recurses once per level, can go.
constexpr std::size_t kMaxDescriptionTags = 20000;
// Levels of the parsed tree below the document: the document element is
// level 1. Every node counts: a comment is a child of its element, and an
// element's attributes sit two levels below it (<xmlattr>, then the name).
constexpr std::size_t kMaxDescriptionDepth = 64;

// Each copy is a document of its own that blocks the host while it spools;
// reviewers print one or a few. Past this a job refuses its description, so
// that a slip of the keyboard cannot hold the host for hours.
constexpr std::int32_t kMaxCopies = 99;

#endif  // OUTPUT_PRINT_VOCABULARY_DESCRIPTION_LIMITS_H

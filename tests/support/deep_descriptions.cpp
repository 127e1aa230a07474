/*
 * Builds XML texts of a wanted depth by repeating a tag around an inner text.
 */
#include "deep_descriptions.h"

#include "job/job_description.h"

std::string Repeated(const std::string& text, std::size_t times) {
  std::string repeated;
  repeated.reserve(text.size() * times);
  for (std::size_t i = 0; i < times; ++i) repeated += text;
  return repeated;
}

std::string Nested(std::size_t levels, const std::string& inner) {
  return Repeated("<a>", levels) + inner + Repeated("</a>", levels);
}

std::string QuoteInNameDescription(std::size_t levels) {
  return "<root\"><printFiles>" + Nested(levels, "<q\"/>") + "</printFiles></root\">";
}

std::vector<std::string> DeepestDescriptions() {
  // Nested writes two "<" per level, so half of kMaxDescriptionTags as levels stays within the
  // same "<" count.
  return {Repeated("<a>", kMaxDescriptionTags), Nested(kMaxDescriptionTags / 2)};
}

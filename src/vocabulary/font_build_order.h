#ifndef OUTPUT_PRINT_VOCABULARY_FONT_BUILD_ORDER_H
#define OUTPUT_PRINT_VOCABULARY_FONT_BUILD_ORDER_H

#include <cstdint>
#include <string>
#include <vector>

// The files of a job description that name fonts to build.
struct JobFontFiles {
  std::int32_t kind = 0;
  bool merge = false;
  std::string refFile;
  std::vector<std::string> refExFiles;
  std::vector<std::string> printFiles;
};

// Whether the job merges its print files into one before it builds a font
// of them (a multi-contrast sheet keeps one column per file).
bool MergesPrintFiles(std::int32_t kind, bool merge);

// The files a job builds fonts from, in the order it builds them: a
// reference glyph file (a reference font is registered as it is), a
// contrast sheet's reference columns, then each print file, unless they are
// merged, which builds from all of them at once.
std::vector<std::string> FontBuildOrder(const JobFontFiles& files);

#endif  // OUTPUT_PRINT_VOCABULARY_FONT_BUILD_ORDER_H

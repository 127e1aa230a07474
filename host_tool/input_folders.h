#ifndef OUTPUT_PRINT_HOST_TOOL_INPUT_FOLDERS_H
#define OUTPUT_PRINT_HOST_TOOL_INPUT_FOLDERS_H

#include <string>

// The fixed folders of the component: jobs name files of the input
// directory, and stage their libraries and fonts in the temporary one.
inline constexpr const char* kInputDirectory = "E:\\Ftp\\PrintFile\\";
inline constexpr const char* kTemporaryDirectory = "E:\\PrinterTmp\\";

enum class InputKind { Glyph, Font, Other };

// By the extension, case ignored: glyph and library files (vec, vecx, bec,
// becx, vlb, blb), fonts a job registers as they are (ttf, otf).
InputKind KindOfInput(const std::string& name);

// A name a job may use: not empty, no folder in it.
bool IsPlainName(const std::string& name);

#endif  // OUTPUT_PRINT_HOST_TOOL_INPUT_FOLDERS_H

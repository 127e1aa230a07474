#ifndef OUTPUT_PRINT_JOB_FILE_KIND_H
#define OUTPUT_PRINT_JOB_FILE_KIND_H

#include "vocabulary/file_kinds.h"

// What a glyph or library file of one family is staged and built as.
struct FontFamilyFiles {
  const char16_t* libraryFileExtension;  // ".vlb" or ".blb"
  const char16_t* fontExtension;         // ".otf" or ".ttf"
  const char16_t* iniFile;               // the font-building library's names file
};

// The OpenType family for VEC, VECX and VLB, the TrueType family for BEC,
// BECX and BLB, null for every other kind.
const FontFamilyFiles* FamilyFilesOf(FileKind kind);

#endif  // OUTPUT_PRINT_JOB_FILE_KIND_H

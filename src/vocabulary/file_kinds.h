#ifndef OUTPUT_PRINT_VOCABULARY_FILE_KINDS_H
#define OUTPUT_PRINT_VOCABULARY_FILE_KINDS_H

#include <string>

enum class FileKind { Vec, Vecx, Bec, Becx, Vlb, Blb, Ttf, Otf, Other };

// By the text after the last "." (the whole name when there is none), case
// ignored. Names are UTF-16 in the job, ANSI in kxop; extensions are ASCII.
FileKind KindOfFile(const std::u16string& name);
FileKind KindOfFile(const std::string& name);

// A glyph or library file of the suite, which a job builds a font from.
bool IsGlyphFile(FileKind kind);
// A font a job registers as it is.
bool IsFontFile(FileKind kind);

// The extensions of each, for messages: ".vec .vecx .bec .becx .vlb .blb",
// ".ttf .otf".
std::string GlyphFileExtensions();
std::string FontFileExtensions();

#endif  // OUTPUT_PRINT_VOCABULARY_FILE_KINDS_H

#ifndef OUTPUT_PRINT_JOB_FONT_PREPARATION_H
#define OUTPUT_PRINT_JOB_FONT_PREPARATION_H

#include <string>

#include "job/print_job.h"
#include "job/time_stamp.h"
#include "output_print.h"
#include "sheets/code_list.h"

// The steps that turn a glyph file of the input directory into a privately
// registered font, each returning kSuccess or a result code (print_font.h
// strings them together). Paths are wide; they reach the suite's libraries in the
// ANSI code page.

// Staged library file and font file paths named after the stamp, with that
// name written to the font-building library's INI file under NAME/ChnName,
// EngName, PsName: kSuccess; kPrintFileNotUploaded for a source that is no
// input file; kFontNameFailed when the name does not read back;
// kUnsupportedFileFormat for a kind that builds no font.
ResultCode NameStagedFiles(const std::u16string& source, TimeStamp stamp,
                           std::u16string& libraryFilePath, std::u16string& fontPath);

// Glyph file to library file (or a library file copied): kSuccess,
// kPrintFileNotUploaded, kGlyphForgeFunctionMissing, kLibraryConversionFailed,
// kUnsupportedFileFormat. The source goes on the pending-removal list as an
// input once converted.
ResultCode ConvertToLibraryFile(const PrintJob& job, const std::u16string& source,
                                const std::u16string& libraryFilePath);

// Glyph i of the library file to code U+4E00 + i; nothing for the library
// sheet: kSuccess, kFileFull (more glyphs than index codes, refused before
// anything is called), kGlyphForgeFunctionMissing, kRenumberFailed.
ResultCode RenumberLibraryFile(const PrintJob& job, const std::u16string& libraryFilePath,
                               std::size_t glyphCount);

// The library file's codes in file order, appended: kSuccess or the glyph
// cache library's own code.
ResultCode ReadCodeSet(const std::u16string& libraryFilePath, CodeList& codes);

// Library file to font file, registered for this process; both files go on
// the pending-removal list: kSuccess, kGlyphForgeFunctionMissing,
// kUnsupportedFileFormat, kFontConversionFailed.
ResultCode BuildFontFile(const PrintJob& job, const std::u16string& libraryFilePath,
                         const std::u16string& fontPath);

// Merges the library file other into target and deletes other, also on
// failure: kSuccess, kGlyphForgeFunctionMissing, kMergeFailed.
ResultCode MergeLibraryFiles(const PrintJob& job, const std::u16string& targetPath,
                             const std::u16string& otherPath);

// Registers a ready-made OTF or TTF file of the input directory and hands back
// its Chinese family name: kSuccess, kPrintFileNotUploaded,
// kGlyphForgeFunctionMissing, kFontNameFailed. The file goes on the
// pending-removal list as an input once registered.
ResultCode RegisterFontFile(const PrintJob& job, const std::u16string& name,
                            std::u16string& faceName);

#endif  // OUTPUT_PRINT_JOB_FONT_PREPARATION_H

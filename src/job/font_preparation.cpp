/*
 * Turns glyph and library files into fonts registered for this process, working through staged
 * files named after a time stamp. NameStagedFiles comes first: it picks both staged paths and
 * writes the font's name to an INI file. ConvertToLibraryFile then fills the first path,
 * RenumberLibraryFile changes its codes, and BuildFontFile makes the font from it, handing the
 * library an INI path. RegisterFontFile skips these stages for a font that is already built.
 * Failures inside the font-building library come back as 0 and are reported through Checked before
 * they become result codes.
 */
#include "job/font_preparation.h"

#include <cstring>

#include "job/file_kind.h"
#include "job/input_files.h"
#include "job/job_directories.h"
#include "job/staged_files.h"
#include "job/staging_journal.h"
#include "output_print_results.h"
#include "platform/code_page.h"
#include "platform/diagnostics.h"
#include "platform/glyph_cache.h"
#include "platform/module.h"
#include "platform/system_calls.h"

namespace {

// In bytes, not characters: a name in a double-byte code page gets at most 128 characters into it.
constexpr std::int32_t kChineseNameBufferSize = 256;

std::string Ansi(const std::u16string& path) { return WideToNarrow(path); }

// The path depends only on the family, so jobs share the file: naming another font of the same
// family before the first is built replaces the first one's name.
std::u16string IniPath(const FontFamilyFiles& family) {
  return ApplicationDirectory() + family.iniFile;
}

// A GlyphForge function's result, 0 for failure, which is reported with the
// files the function was given.
std::int32_t Checked(const char* function, std::int32_t result,
                     std::initializer_list<std::u16string> files) {
  // Any nonzero value, a negative one too, counts as success and goes unreported.
  if (result != 0) return result;
  std::u16string concerned;
  for (const std::u16string& file : files) concerned += (concerned.empty() ? u"" : u", ") + file;
  ReportFailedCall({function, result, concerned});
  return result;
}

ResultCode GlyphFileToLibraryFile(const PrintJob& job, const char* function,
                                  const std::u16string& source,
                                  const std::u16string& libraryFilePath) {
  // Find only casts the address it gets, so the type named here has to match the exported
  // function's real signature.
  auto* convert = job.fontBuilder.Find<FontBuilder::GlyphFileToLibraryFile>(function);
  if (convert == nullptr) return kGlyphForgeFunctionMissing;
  // The temporary narrow strings live until the whole expression ends, so both pointers stay valid
  // during the call.
  return Checked(function, convert(Ansi(source).c_str(), Ansi(libraryFilePath).c_str()),
                 {source, libraryFilePath}) == 0
             ? kLibraryConversionFailed
             : 0;
}

ResultCode LibraryFileToFont(const PrintJob& job, const std::u16string& libraryFilePath,
                             const std::u16string& fontPath) {
  const FileKind kind = KindOfFile(libraryFilePath);
  // Checked before the family pointer is dereferenced below, which happens without a null test.
  if (kind != FileKind::Vlb && kind != FileKind::Blb) return kUnsupportedFileFormat;
  const std::u16string iniPath = IniPath(*FamilyFilesOf(kind));
  const std::string ini = Ansi(iniPath);
  const std::string libraryFile = Ansi(libraryFilePath);
  const std::string font = Ansi(fontPath);
  std::int32_t built = 0;
  // A VLB file ignores compFile. A BLB file is converted directly when compFile is empty and
  // otherwise goes through CreateYSttf, which also takes the companion.
  if (kind == FileKind::Vlb || job.compFile.empty()) {
    const char* function = kind == FileKind::Vlb ? "ConvertVLBToOTF" : "ConvertBLBToTTF";
    auto* convert = job.fontBuilder.Find<FontBuilder::LibraryFileToFont>(function);
    if (convert == nullptr) return kGlyphForgeFunctionMissing;
    built = Checked(function, convert(libraryFile.c_str(), font.c_str(), ini.c_str()),
                    {libraryFilePath, fontPath, iniPath});
  } else {
    auto* create = job.fontBuilder.Find<FontBuilder::CompanionToFont>("CreateYSttf");
    if (create == nullptr) return kGlyphForgeFunctionMissing;
    // A companion outside the input directory counts as missing: the build fails.
    const std::u16string companion = Directories().input + NarrowToWide(job.compFile);
    if (!IsInputFilePath(companion)) return kFontConversionFailed;
    built = Checked("CreateYSttf",
                    create(Ansi(companion).c_str(), libraryFile.c_str(), font.c_str(), ini.c_str()),
                    {companion, libraryFilePath, fontPath, iniPath});
  }
  return built == 0 ? kFontConversionFailed : 0;
}

}  // namespace

ResultCode NameStagedFiles(const std::u16string& source, TimeStamp stamp,
                           std::u16string& libraryFilePath, std::u16string& fontPath) {
  if (!IsInputFilePath(source)) return kPrintFileNotUploaded;
  const FontFamilyFiles* family = FamilyFilesOf(KindOfFile(source));
  if (family == nullptr) return kUnsupportedFileFormat;
  // One text serves as the stem of both files and as the font's name: for a stamp text S the paths
  // end in S plus the family's extensions, and all three INI keys hold S.
  const std::u16string name = StampNumberText(stamp);
  libraryFilePath = Directories().libraryFileStaging + name + family->libraryFileExtension;
  fontPath = Directories().fontStaging + name + family->fontExtension;

  SystemCalls& system = System();
  const std::u16string ini = IniPath(*family);
  for (const char16_t* key : {u"ChnName", u"EngName", u"PsName"})
    system.writeProfileText(ini, u"NAME", key, name);
  // Reading back catches an INI file that could not be written: the key then still holds an older
  // name or nothing, and neither equals the new stamp text.
  return system.readProfileText(ini, u"NAME", u"ChnName") == name ? 0 : kFontNameFailed;
}

ResultCode ConvertToLibraryFile(const PrintJob& job, const std::u16string& source,
                                const std::u16string& libraryFilePath) {
  SystemCalls& system = System();
  if (!IsInputFilePath(source) || !system.fileExists(source)) return kPrintFileNotUploaded;
  // Journaled before the file can exist, so that a job killed during the conversion still leaves a
  // record for the next job's sweep.
  JournalStaging(libraryFilePath);
  ResultCode result = 0;
  switch (KindOfFile(source)) {
    case FileKind::Vec:
    case FileKind::Bec:
      // Both kinds of a pair use the same exported function; the call carries nothing but the two
      // paths.
      result = GlyphFileToLibraryFile(job, "SingleVECToVLB", source, libraryFilePath);
      break;
    case FileKind::Vecx:
    case FileKind::Becx:
      result = GlyphFileToLibraryFile(job, "SingleVECXToVLB", source, libraryFilePath);
      break;
    case FileKind::Vlb:
    case FileKind::Blb:
      // A failed copy shows as the missing library file below.
      system.copyFile(source, libraryFilePath);
      break;
    default:
      return kUnsupportedFileFormat;
  }
  if (result != 0) return result;
  // Listing does not delete yet: the clean-up at the end of the job removes inputs only after
  // success, so a source listed here survives a later failure.
  StageInputForRemoval(source);
  return system.fileExists(libraryFilePath) ? 0 : kLibraryConversionFailed;
}

ResultCode RenumberLibraryFile(const PrintJob& job, const std::u16string& libraryFilePath,
                               std::size_t glyphCount) {
  // The library sheet shows the fonts' own codes.
  if (job.params.sampleType == Library) return 0;
  // Exactly kIndexCodeCount glyphs still fit, because numbering starts at the base itself: three
  // glyphs take U+4E00 to U+4E02.
  if (glyphCount > kIndexCodeCount) return kFileFull;
  auto* renumber = job.fontBuilder.Find<FontBuilder::RenumberCodes>("ModifyVLBCode");
  if (renumber == nullptr) return kGlyphForgeFunctionMissing;
  const std::int32_t renumbered =
      renumber(Ansi(libraryFilePath).c_str(), static_cast<std::int32_t>(kIndexCodeBase));
  return Checked("ModifyVLBCode", renumbered, {libraryFilePath}) == 0 ? kRenumberFailed : 0;
}

ResultCode ReadCodeSet(const std::u16string& libraryFilePath, CodeList& codes) {
  return GlyphCache().readCodeSet(Ansi(libraryFilePath), codes);
}

ResultCode BuildFontFile(const PrintJob& job, const std::u16string& libraryFilePath,
                         const std::u16string& fontPath) {
  // The journal entry has to come before the conversion, which may leave a partial file if the
  // process dies.
  JournalStaging(fontPath);
  const ResultCode result = LibraryFileToFont(job, libraryFilePath, fontPath);
  SystemCalls& system = System();
  if (result != 0) {
    system.removeFile(fontPath);  // what a failed conversion may have left
    return result;
  }
  // Listed once the conversion reports success, even if the font file then proves to be missing.
  StageForRemoval(libraryFilePath);
  if (!system.fileExists(fontPath)) return kFontConversionFailed;
  // Listed first, so that nothing that goes wrong while registering keeps it.
  StageForRemoval(fontPath);
  // A font that does not register still prints, in the face the system puts
  // in its place; the platform reports the failed registration.
  system.addPrivateFont(fontPath);
  return 0;
}

ResultCode MergeLibraryFiles(const PrintJob& job, const std::u16string& targetPath,
                             const std::u16string& otherPath) {
  // Starts as the answer for a failed lookup, so that every path reaches the removal below. The
  // other file is used up in each case, so pass a staged file here and not one that must be kept.
  ResultCode result = kGlyphForgeFunctionMissing;
  if (auto* merge = job.fontBuilder.Find<FontBuilder::MergeLibraryFiles>("MergeVLBFile"))
    result = Checked("MergeVLBFile", merge(Ansi(targetPath).c_str(), Ansi(otherPath).c_str()),
                     {targetPath, otherPath}) == 0
                 ? kMergeFailed
                 : 0;
  System().removeFile(otherPath);
  return result;
}

ResultCode RegisterFontFile(const PrintJob& job, const std::u16string& name,
                            std::u16string& faceName) {
  SystemCalls& system = System();
  // Nothing is copied to staging: the font is registered straight from the input directory, under
  // the path checked here.
  const std::u16string path = Directories().input + name;
  if (!IsInputFilePath(path) || !system.fileExists(path)) return kPrintFileNotUploaded;
  auto* chineseName = job.fontBuilder.Find<FontBuilder::ChineseName>("GetOTFChineseName");
  if (chineseName == nullptr) return kGlyphForgeFunctionMissing;
  // Zeroed so that a name shorter than the buffer ends at a zero even if the library writes none.
  char buffer[kChineseNameBufferSize] = {};
  if (Checked("GetOTFChineseName", chineseName(Ansi(path).c_str(), buffer, kChineseNameBufferSize),
              {path}) == 0)
    return kFontNameFailed;
  // The font-building library may fill the whole buffer without a terminator.
  faceName = NarrowToWide(std::string(buffer, strnlen(buffer, sizeof buffer)));
  // A font that does not register stays off the removal list, so its file is kept; the call still
  // succeeds and hands back the face name.
  if (system.addPrivateFont(path)) StageInputForRemoval(path);
  return 0;
}

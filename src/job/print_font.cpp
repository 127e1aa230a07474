/*
 * Makes a font from one input file by a single chain of steps that both public functions share;
 * they differ in whether the caller gets the code set and may renumber. The first nonzero result
 * skips the steps after it, yet control still reaches the removal of the library file.
 */
#include "job/print_font.h"

#include "job/font_preparation.h"
#include "job/job_directories.h"
#include "platform/system_calls.h"

namespace {

// Each step runs only while the ones before it succeeded; codes, when
// given, receive the code set, which renumbering needs.
ResultCode RunFontSteps(PrintJob& job, const std::u16string& name, std::u16string& faceName,
                        CodeList* codes, bool renumber) {
  const std::u16string source = Directories().input + name;
  // This can block until the clock's second moves on, which keeps the staged names of two builds
  // in a job apart.
  const TimeStamp stamp = job.buildStamps.Next();
  std::u16string libraryFilePath, fontPath;
  ResultCode result = NameStagedFiles(source, stamp, libraryFilePath, fontPath);
  if (result == 0) result = ConvertToLibraryFile(job, source, libraryFilePath);
  if (result == 0 && codes != nullptr) {
    // Cleared only after a successful conversion; an earlier failure leaves the caller's list as
    // it was.
    codes->clear();
    result = ReadCodeSet(libraryFilePath, *codes);
  }
  // Renumbering changes the library file, so the codes are read first, and their count is passed
  // on.
  if (result == 0 && renumber && codes != nullptr)
    result = RenumberLibraryFile(job, libraryFilePath, codes->size());
  if (result == 0) result = BuildFontFile(job, libraryFilePath, fontPath);
  if (result == 0) {
    // The file name without its directory and its ".otf"/".ttf".
    const std::size_t slash = fontPath.rfind(u'\\');
    const std::u16string file = fontPath.substr(slash == std::u16string::npos ? 0 : slash + 1);
    // Cuts four characters: "1700000000.ttf" gives "1700000000".
    faceName = file.size() >= 4 ? file.substr(0, file.size() - 4) : std::u16string();
  }
  if (!libraryFilePath.empty()) System().removeFile(libraryFilePath);
  return result;
}

}  // namespace

ResultCode BuildPrintFont(PrintJob& job, const std::u16string& name, std::u16string& faceName) {
  return RunFontSteps(job, name, faceName, nullptr, false);
}

ResultCode BuildPrintFontWithCodes(PrintJob& job, const std::u16string& name,
                                   std::u16string& faceName, CodeList& codes, bool renumber) {
  return RunFontSteps(job, name, faceName, &codes, renumber);
}

#include "job/merge_print_files.h"

#include "job/font_preparation.h"
#include "job/job_directories.h"
#include "job/merged_name.h"
#include "job/staged_files.h"
#include "job/staging_journal.h"
#include "platform/code_page.h"
#include "platform/system_calls.h"

namespace {

// Converts one entry into a library file; the first one becomes the target,
// every later one is merged into it.
ResultCode AddToMerge(PrintJob& job, const std::u16string& source, bool first,
                      std::u16string& target) {
  std::u16string libraryFilePath;
  std::u16string unusedFontPath;
  ResultCode result =
      NameStagedFiles(source, job.buildStamps.Next(), libraryFilePath, unusedFontPath);
  if (result == 0) result = ConvertToLibraryFile(job, source, libraryFilePath);
  if (result == 0 && job.params.newLine) {
    CodeList codes;
    result = ReadCodeSet(libraryFilePath, codes);
    if (result == 0 && !codes.empty()) job.lineStartCodes.push_back(codes.front());
  }
  if (result == 0 && first) {
    target = libraryFilePath;
    StageForRemoval(target);
    return 0;
  }
  // The merge deletes the library file it took in.
  if (result == 0) return MergeLibraryFiles(job, target, libraryFilePath);
  // A library file left out of the merge is staged nowhere else.
  if (!libraryFilePath.empty()) System().removeFile(libraryFilePath);
  return result;
}

}  // namespace

ResultCode MergePrintFiles(PrintJob& job, std::u16string& mergedName) {
  std::u16string firstName;
  std::u16string target;
  for (std::size_t i = 0; i < job.printFiles.size(); ++i) {
    const std::u16string name = NarrowToWide(job.printFiles[i]);
    AppendToMergedName(mergedName, firstName, name);
    const ResultCode result = AddToMerge(job, Directories().input + name, i == 0, target);
    if (result != 0) return result;
  }
  if (target.empty()) return 0;  // no print files: nothing to print

  const std::u16string fileName = target.substr(target.rfind(u'\\') + 1);
  // The copy is the job's own file, not an input: it goes however the job
  // ends, also when its build fails before it is converted.
  const std::u16string copy = Directories().input + fileName;
  JournalStaging(copy);
  StageForRemoval(copy);
  System().copyFile(target, copy);
  job.printFiles = {WideToNarrow(fileName)};
  return 0;
}

#include "job/merge_print_files.h"

#include "job/font_preparation.h"
#include "job/job_directories.h"
#include "job/merged_name.h"
#include "job/staged_files.h"
#include "job/time_stamp.h"
#include "platform/code_page.h"
#include "platform/system_calls.h"

namespace {

// Converts one entry into a library file; the first one becomes the target,
// every later one is merged into it.
void AddToMerge(PrintJob& job, const std::u16string& source, bool first,
                std::u16string& target) {
  WaitOneSecond();
  std::u16string libraryPath;
  std::u16string unusedFontPath;
  ResultCode step = NameStagedFiles(source, CurrentTimeStamp(), libraryPath, unusedFontPath);
  if (step == 0) step = ConvertToLibrary(job, source, libraryPath);
  if (step == 0 && job.params.newLine) {
    CodeList codes;
    step = ReadCodeSet(libraryPath, codes);
    if (step == 0 && !codes.empty()) job.lineStartCodes.push_back(codes.front());
  }
  if (step == 0 && first) {
    target = libraryPath;
  } else if (step == 0) {
    MergeLibraries(job, target, libraryPath);
  } else if (!libraryPath.empty()) {
    // A library left out of the merge is staged nowhere else.
    System().removeFile(libraryPath);
  }
}

}  // namespace

void MergePrintFiles(PrintJob& job, ResultCode jobResult, std::u16string& mergedName) {
  std::u16string firstName;
  std::u16string target;
  for (std::size_t i = 0; i < job.printFiles.size() && jobResult == 0; ++i) {
    const std::u16string name = NarrowToWide(job.printFiles[i]);
    AppendToMergedName(mergedName, firstName, name);
    AddToMerge(job, Directories().input + name, i == 0, target);
  }

  const std::u16string fileName = target.substr(target.rfind(u'\\') + 1);
  if (!target.empty()) {
    System().copyFile(target, Directories().input + fileName);
    StageForRemoval(target);
    // Printing converts the copy and stages it then; if its build fails
    // before that, it must still go.
    StageForRemoval(Directories().input + fileName);
  }
  job.printFiles = {WideToNarrow(fileName)};
}

#include "job/job_driver.h"

#include <set>

#include "job/code_list_reader.h"
#include "job/file_kind.h"
#include "job/font_preparation.h"
#include "job/job_captions.h"
#include "job/job_directories.h"
#include "job/merge_print_files.h"
#include "job/name_prefix.h"
#include "job/print_font.h"
#include "job/sheet_printing.h"
#include "job/staged_files.h"
#include "job/staging_journal.h"
#include "job/time_stamp.h"
#include "output_print_results.h"
#include "platform/code_page.h"
#include "platform/job_lock.h"
#include "sheets/kind_table.h"
#include "vocabulary/font_build_order.h"

namespace {

// What one run keeps beside the job record.
struct JobRun {
  ResultCode result = 0;
  std::u16string captionPrefix;
  FaceList columnNames;     // kind 2: display names of the reference files
  FaceList referenceFaces;  // kind 2: faces of the extra reference fonts
  std::u16string mergedName;
};

// Kind 0 with a code list file prints exactly its codes at their own values.
void ReadJobCodeList(PrintJob& job) {
  if (job.params.sampleType != BoldAndThin || job.codesFile.empty()) return;
  job.codes.clear();
  ReadCodeList(Directories().input + NarrowToWide(job.codesFile), job.codes);
  if (!job.codes.empty()) job.params.realCode = true;
}

void PrepareReferenceFont(PrintJob& job, JobRun& run) {
  if (job.refFile.empty()) {
    if (job.params.sampleType == Contrast) run.columnNames.push_back(u"墨岚砚秀");
    job.params.refFontName.clear();  // the sheets fall back to their own reference fonts
    return;
  }
  const std::u16string name = NarrowToWide(job.refFile);
  std::u16string face;
  run.result = IsFontFile(KindOfFile(name)) ? RegisterFontFile(job, name, face)
                                            : BuildPrintFont(job, name, face);
  std::u16string display;
  SplitNamePrefix(name, display, run.captionPrefix);
  run.columnNames.push_back(display);
  if (run.result == 0) job.params.refFontName = WideToNarrow(face);
}

ResultCode RunMultiContrast(PrintJob& job, JobRun& run) {
  FaceList builtFaces, displayNames;
  std::set<std::uint32_t> seen;
  const bool unite = job.printFiles.size() >= 2;
  if (unite) job.codes.clear();
  for (const std::string& file : job.printFiles) {
    if (run.result != 0) break;
    const std::u16string name = NarrowToWide(file);
    std::u16string face;
    if (unite) {
      CodeList own;
      run.result = BuildPrintFontWithCodes(job, name, face, own, false);
      for (std::uint32_t code : own)
        if (seen.insert(code).second) job.codes.push_back(code);
    } else {
      run.result = BuildPrintFontWithCodes(job, name, face, job.codes, false);
    }
    std::u16string display;
    SplitNamePrefix(name, display, run.captionPrefix);
    displayNames.push_back(display);
    if (run.result == 0) builtFaces.push_back(face);
  }
  if (run.result == 0) {
    FaceList givenNames;
    for (const std::string& name : job.printFontNames) givenNames.push_back(NarrowToWide(name));
    const std::u16string title = MultiContrastTitle(job.printCharCount);
    const std::u16string subtitle = MultiContrastSubtitle(NarrowToWide(job.refFontName), givenNames,
                                                          displayNames, run.captionPrefix);
    for (std::int32_t copy = 0; copy < job.params.copies && run.result == 0; ++copy)
      run.result = PrintMultiContrast(job, builtFaces, subtitle, title);
  }
  return run.result;
}

// Every reference column must be there: a failed build stops the job
// rather than leaving a sheet with a column missing.
std::u16string BuildContrastColumns(PrintJob& job, JobRun& run) {
  for (const std::string& file : job.refExFiles) {
    if (run.result != 0) break;
    const std::u16string name = NarrowToWide(file);
    std::u16string face;
    run.result = BuildPrintFont(job, name, face);
    std::u16string display;
    SplitNamePrefix(name, display, run.captionPrefix);
    run.columnNames.push_back(display);
    if (run.result == 0) run.referenceFaces.push_back(face);
  }
  return ContrastColumnCaption(run.columnNames);
}

void PrintFiles(PrintJob& job, JobRun& run, const std::u16string& columnCaption) {
  for (const std::string& file : job.printFiles) {
    if (run.result != 0) break;
    const std::u16string name = NarrowToWide(file);
    std::u16string face;
    run.result = job.params.realCode ? BuildPrintFont(job, name, face)
                                     : BuildPrintFontWithCodes(job, name, face, job.codes, true);
    if (run.result != 0) break;
    job.params.fontName = WideToNarrow(face);
    const std::u16string documentName = job.params.merge ? run.mergedName : name;
    if (job.params.sampleType == Contrast) {
      std::u16string display;
      SplitNamePrefix(documentName, display, run.captionPrefix);
      const std::u16string subtitle =
          run.captionPrefix + columnCaption + display + TimeStampText(CurrentTimeStamp());
      for (std::int32_t copy = 0; copy < job.params.copies && run.result == 0; ++copy)
        run.result = PrintContrast(job, run.referenceFaces, display, subtitle);
    } else {
      for (std::int32_t copy = 0; copy < job.params.copies && run.result == 0; ++copy)
        run.result = PrintSheet(job, documentName);
    }
  }
}

ResultCode RunSheets(PrintJob& job, JobRun& run) {
  std::u16string columnCaption;
  if (run.result == 0 && job.params.sampleType == Contrast)
    columnCaption = BuildContrastColumns(job, run);
  if (run.result == 0 && MergesPrintFiles(job.params.sampleType, job.params.merge))
    run.result = MergePrintFiles(job, run.mergedName);
  PrintFiles(job, run, columnCaption);
  return run.result;
}

// Removes what the job staged when the job ends, also by an exception, and
// leaves in the journal only what could not go. Until told that the job
// succeeded it counts as failed, so its inputs stay.
class StagedFilesRemoval {
 public:
  StagedFilesRemoval() = default;
  StagedFilesRemoval(const StagedFilesRemoval&) = delete;
  StagedFilesRemoval& operator=(const StagedFilesRemoval&) = delete;
  ~StagedFilesRemoval() {
    try {
      RemoveStagedFiles(end_);
      CloseJournal();
    } catch (...) {  // the next job's clean-up tries again
    }
  }

  void JobSucceeded() { end_ = JobEnd::Succeeded; }

 private:
  JobEnd end_ = JobEnd::Failed;
};

// Longer than any job a reviewer sends; a host that waited this long gets
// kPrinterBusy and may send the job again.
constexpr std::uint32_t kJobLockWaitMilliseconds = 10 * 60 * 1000;

// Held for one job, by whichever thread of whichever process.
class HeldJobLock {
 public:
  HeldJobLock() : held_(JobLock().acquire(kJobLockWaitMilliseconds)) {}
  HeldJobLock(const HeldJobLock&) = delete;
  HeldJobLock& operator=(const HeldJobLock&) = delete;
  ~HeldJobLock() {
    if (held_) JobLock().release();
  }

  bool held() const { return held_; }

 private:
  bool held_;
};

}  // namespace

ResultCode RunJob(PrintJob& job) {
  // Refused before the first build, which costs a second.
  if (FindKind(job.params.sampleType) == nullptr) return kUnknownSampleKind;
  SweepJournal();
  StagedFilesRemoval removal;
  JobRun run;
  job.params.realCode = false;
  ReadJobCodeList(job);
  PrepareReferenceFont(job, run);
  const ResultCode result =
      job.params.sampleType == MultiContrast ? RunMultiContrast(job, run) : RunSheets(job, run);
  if (result == 0) removal.JobSucceeded();
  return result;
}

ResultCode RunLibraryCheckJob(const char* jobXml) {
  PrintJob job;
  const ResultCode read = ReadJobDescription(job, jobXml);
  if (read != 0) return read;
  // Only a job that will run waits for the one before it.
  const HeldJobLock lock;
  if (!lock.held()) return kPrinterBusy;
  return RunJob(job);
}

/*
 * Holds two fixed tables of XML jobs and copies the input files a job needs. The file names inside
 * a job's XML have to agree with the names its inputs are copied to, not with the fixture names;
 * only the job for a missing file names one that has no input.
 */
#include "soak_jobs.h"

#include <windows.h>

const std::vector<SoakJob>& PrintingJobs() {
  static const std::vector<SoakJob> jobs = {
      {"bold-and-thin with a code list",
       {{L"first.vec", L"first.vec"}, {L"codes.txt", L"codes.txt"}},
       "<root><sampleType>0</sampleType><codesFile>codes.txt</codesFile>"
       "<printFiles><file>first.vec</file></printFiles></root>",
       true},
      {"list",
       {{L"trial.bec", L"trial.bec"}},
       "<root><sampleType>1</sampleType><printFiles><file>trial.bec</file></printFiles></root>",
       true},
      {"contrast with an extra reference",
       {{L"first.vec", L"p@first.vec"}, {L"older.vec", L"older.vec"}},
       "<root><sampleType>2</sampleType><refExFiles><file>older.vec</file></refExFiles>"
       "<printFiles><file>p@first.vec</file></printFiles></root>",
       true},
      {"merged text",
       {{L"one.vec", L"one.vec"}, {L"two.vec", L"two.vec"}},
       "<root><sampleType>3</sampleType><merge>true</merge>"
       "<printFiles><file>one.vec</file><file>two.vec</file></printFiles></root>",
       true},
      {"library",
       {{L"second.vec", L"second.vec"}},
       "<root><sampleType>4</sampleType><printFiles><file>second.vec</file></printFiles></root>",
       true},
      {"multi-contrast of three",
       {{L"one.vec", L"one.vec"}, {L"two.vec", L"two.vec"}, {L"three.vec", L"three.vec"}},
       "<root><sampleType>5</sampleType><printFiles><file>one.vec</file><file>two.vec</file>"
       "<file>three.vec</file></printFiles></root>",
       true},
  };
  return jobs;
}

const std::vector<SoakJob>& FailingJobs() {
  // The first job copies nothing, so absent.vec is not there to be read. The second copies the
  // code list codes.txt under a glyph file's name, so the file exists but its content does not
  // fit.
  static const std::vector<SoakJob> jobs = {
      {"missing glyph file",
       {},
       "<root><sampleType>3</sampleType><printFiles><file>absent.vec</file></printFiles></root>",
       false},
      {"malformed glyph file",
       {{L"codes.txt", L"broken.vec"}},
       "<root><sampleType>1</sampleType><printFiles><file>broken.vec</file></printFiles></root>",
       false},
  };
  return jobs;
}

bool PutInputs(const SoakJob& job, const std::wstring& fixtures) {
  for (const SoakInput& input : job.inputs) {
    const std::wstring from = fixtures + input.fixture;
    const std::wstring to = std::wstring(kInputFolder) + input.name;
    // FALSE lets the copy replace a file of the same name, which matters because several jobs
    // share names such as one.vec. On a failure the inputs copied before it stay in the folder.
    if (!CopyFileW(from.c_str(), to.c_str(), FALSE)) return false;
  }
  return true;
}

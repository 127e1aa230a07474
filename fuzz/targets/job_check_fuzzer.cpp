// The host's check of a job description and its parameters file reader over
// arbitrary text. Besides never failing:
// - a description the check lets run is one the job reads: ReadJobDescription
//   accepts it, with the kind the check planned for and print files to print,
//   and every file the check expects a font of is one the description names;
// - a parameters text that reads is well-formed XML by the same test;
// - the code list note never fails on any bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "job/job_description.h"
#include "job_check.h"
#include "params_file.h"
#include "xml_fault.h"

namespace {

// The check parses on its caller's stack, one frame per level: short texts
// keep the nesting within what a fuzzer's stack holds.
constexpr std::size_t kLongestInput = 4096;

bool Names(const JobDescription& job, const std::string& name) {
  const auto in = [&](const std::vector<std::string>& list) {
    return std::find(list.begin(), list.end(), name) != list.end();
  };
  return in(job.printFiles) || in(job.refExFiles) || job.refFile == name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kLongestInput) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const InputFolder everything{[](const std::string&) { return true; },
                               [](const std::string&) { return std::string("4E00\n"); }};
  const JobCheck check = CheckJobDescription(text, everything);
  if (check.errors.empty()) {
    JobDescription job;
    FUZZ_CHECK(ReadJobDescription(job, text.c_str()) == 0);
    FUZZ_CHECK(job.params.sampleType == check.plan.kind);
    FUZZ_CHECK(!job.printFiles.empty());
    for (const std::string& source : check.plan.fontSources) FUZZ_CHECK(Names(job, source));
  }
  SampleParams params;
  if (ReadParamsText(text, params).empty()) FUZZ_CHECK(!XmlFault(text));
  CodeListEncodingNote(text);
  return 0;
}

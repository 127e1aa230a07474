/*
 * Takes a proof job from the command line to the job driver by way of the input directory that
 * System() serves. The files are checked on disk first, then staged as copies whose new names go
 * into the job; the job's description is built from those names, checked and run. Names cross from
 * UTF-8 to the ANSI code page on the way in, and messages cross back on the way out.
 */
#include "pdf_proof.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "code_lists/utf8_decoder.h"
#include "disk_file.h"
#include "job/job_driver.h"
#include "job_check.h"
#include "output_print_results.h"
#include "platform/code_page.h"
#include "platform/native/memory_machine.h"
#include "platform/pdf/utf8_text.h"
#include "platform/system_calls.h"
#include "proof_job.h"
#include "vocabulary/default_directories.h"

namespace {

std::u16string FromUtf8(const std::string& text) {
  std::u16string wide;
  for (char32_t c : DecodeUtf8(text)) {
    if (c < 0x10000) {
      wide.push_back(static_cast<char16_t>(c));
    } else {
      // U+20000 leaves 0x10000 after the subtraction: 0xD800 + 0x40 gives 0xD840, and the low half
      // is 0xDC00.
      wide.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      wide.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    }
  }
  return wide;
}

std::u16string InputPath(const std::string& ansiName) {
  return NarrowToWide(kInputDirectory) + NarrowToWide(ansiName);
}

// The job's view of the input directory, ANSI names.
InputFolder MemoryInputFolder() {
  return {[](const std::string& name) { return System().fileExists(InputPath(name)); },
          [](const std::string& name) -> std::optional<std::string> {
            std::string bytes;
            if (!System().readFile(InputPath(name), bytes)) return std::nullopt;
            return bytes;
          }};
}

std::string ResultLine(ResultCode code) {
  std::string line = std::to_string(code);
  // The table is indexed within its bounds; a code outside them is shown as its bare number.
  if (code >= 0 && code < kResultCount)
    line += " " + Utf8Of(NarrowToWide(kResultTable[code].message));
  return line;
}

// Copies in the input directory, gone when the proof ends; a job that
// succeeds has consumed some of them already.
class StagedCopies {
 public:
  StagedCopies() = default;
  // A second object with the same paths would remove the files while the first still needs them.
  StagedCopies(const StagedCopies&) = delete;
  StagedCopies& operator=(const StagedCopies&) = delete;
  ~StagedCopies() {
    for (const std::u16string& path : paths_) System().removeFile(path);
  }

  // The ANSI name of a new copy of a file on disk, or an error.
  std::optional<std::string> Add(const std::string& path, std::string& error) {
    const std::optional<std::string> bytes = ReadDiskFile(path);
    if (!bytes) {
      error = "cannot read " + path;
      return std::nullopt;
    }
    // Without a slash find_last_of gives npos, and npos + 1 is 0, so the whole path is taken as
    // the name.
    const std::string ansi = WideToNarrow(FromUtf8(path.substr(path.find_last_of('/') + 1)));
    if (ansi.empty()) {
      error = path + ": a job takes only names the ANSI code page (GBK) holds";
      return std::nullopt;
    }
    const std::string name =
        FreeName(ansi, [](const std::string& n) { return System().fileExists(InputPath(n)); });
    PutMemoryFile(InputPath(name), *bytes);
    // Noted once the copy is placed, so the destructor removes what was staged here and not a file
    // that was there before.
    paths_.push_back(InputPath(name));
    return name;
  }

 private:
  std::vector<std::u16string> paths_;
};

}  // namespace

int RunPdfProof(const KxopCommand& command, const std::function<void(const std::string&)>& say) {
  // Checked without reading: a glyph file is read once, into its copy.
  const InputFolder disk = {[](const std::string& path) {
                              // With an error code a path that cannot be looked at counts as no
                              // regular file instead of throwing.
                              std::error_code error;
                              return std::filesystem::is_regular_file(path, error);
                            },
                            ReadDiskFile};
  const std::string fault = ProofFilesFault(command, disk);
  if (!fault.empty()) {
    say(fault);
    return kExitUsage;
  }
  // Lives until the function returns, so the copies outlast the run and go on the failing ways out
  // too.
  StagedCopies copies;
  ProofJob job = ProofJobFor(command);
  // Each name points at the place where the copy's name belongs, so this loop has to finish before
  // the description is written.
  for (const auto& [path, name] : ProofInputsOf(command, job)) {
    std::string error;
    const std::optional<std::string> copy = copies.Add(path, error);
    if (!copy) {
      say(error);
      return kExitFailed;
    }
    *name = *copy;
  }
  const std::string text = ProofJobDescription(job);
  const JobCheck check = CheckJobDescription(text, MemoryInputFolder());
  for (const std::string& warning : check.warnings)
    say("warning: proof: " + Utf8Of(NarrowToWide(warning)));
  // The errors are all said before the job is given up; warnings alone do not stop it.
  for (const std::string& error : check.errors) say("proof: " + Utf8Of(NarrowToWide(error)));
  if (!check.errors.empty()) return kExitFailed;
  const ResultCode result = RunLibraryCheckJob(text.c_str());
  if (result == kSuccess) return kExitSuccess;
  say("proof: " + ResultLine(result));
  return kExitFailed;
}

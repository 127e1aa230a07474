// The staging journal's reader: the next job deletes what it names, and the
// journal lies on a shared drive, so its bytes are outside input. Properties
// checked:
// - every entry names a file only a job makes, directly in the temporary or
//   input directory, so no input or other file is ever deleted for it;
// - every entry is a whole line of the journal, starting at a UTF-16 unit;
// - the journal of the entries reads back as the same entries.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "job/file_kind.h"
#include "job/job_directories.h"
#include "job/journal_text.h"

namespace {

bool DirectlyIn(const std::u16string& directory, const std::u16string& path) {
  return path.compare(0, directory.size(), directory) == 0 &&
         path.find(u'\\', directory.size()) == std::u16string::npos;
}

// Lines start at the journal's start and after each CR LF.
bool IsWholeLineOf(const std::string& line, const std::string& bytes) {
  const std::string lineEnd = JournalLine(u"");
  for (std::size_t at = bytes.find(line); at != std::string::npos; at = bytes.find(line, at + 1))
    if (at % 2 == 0 &&
        (at == 0 || (at >= lineEnd.size() &&
                     bytes.compare(at - lineEnd.size(), lineEnd.size(), lineEnd) == 0)))
      return true;
  return false;
}

void CheckEntry(const std::u16string& path, const std::string& bytes) {
  FUZZ_CHECK(IsStagedByAJob(path));
  const JobDirectories& directories = Directories();
  const FileKind kind = KindOfFile(path);
  const bool libraryFile = kind == FileKind::Vlb || kind == FileKind::Blb;
  const bool staged = DirectlyIn(directories.libraryFileStaging, path) &&
                      (libraryFile || kind == FileKind::Otf || kind == FileKind::Ttf);
  const bool mergeCopy = DirectlyIn(directories.input, path) && libraryFile;
  FUZZ_CHECK(staged || mergeCopy);
  FUZZ_CHECK(path.find(u"..") == std::u16string::npos);
  FUZZ_CHECK(IsWholeLineOf(JournalLine(path), bytes));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::u16string> entries = JournalEntries(bytes);
  std::string again;
  for (const std::u16string& path : entries) {
    CheckEntry(path, bytes);
    again += JournalLine(path);
  }
  FUZZ_CHECK(JournalEntries(again) == entries);
  return 0;
}

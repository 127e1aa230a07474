/*
 * Turns paths into journal bytes and back, and decides which journal lines may lead to a deletion.
 * JournalEntries rebuilds the 16-bit units, cuts them at each CR LF and keeps a piece only if
 * IsStagedByAJob accepts it. That test needs the directory, the number-like name and the file kind
 * to match together.
 */
#include "job/journal_text.h"

#include <algorithm>

#include "job/file_kind.h"
#include "job/job_directories.h"

namespace {

constexpr char16_t kLineEnd[] = u"\r\n";

// What StampNumberText writes: the low 32 bits of a stamp, signed decimal.
bool IsStampNumber(const std::u16string& text) {
  // A leading minus is not counted: "-2147483648" has 10 digits and passes, while "-" and empty
  // text have 0 and fail. Only the form is tested, not the 32-bit range.
  const std::size_t digits = text.size() - (!text.empty() && text[0] == u'-' ? 1 : 0);
  return digits >= 1 && digits <= 10 &&
         std::all_of(text.end() - static_cast<std::ptrdiff_t>(digits), text.end(),
                     [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// Whether path is directory followed by a stamp-named file of one of kinds.
bool IsStampFileIn(const std::u16string& directory, const std::u16string& path,
                   std::initializer_list<FileKind> kinds) {
  if (path.size() <= directory.size() || path.compare(0, directory.size(), directory) != 0)
    return false;
  // A file in a subdirectory keeps its backslash in name, so the digit test turns it down.
  const std::u16string name = path.substr(directory.size());
  const std::size_t dot = name.rfind(u'.');
  if (dot == std::u16string::npos || !IsStampNumber(name.substr(0, dot))) return false;
  return std::find(kinds.begin(), kinds.end(), KindOfFile(name)) != kinds.end();
}

}  // namespace

std::string JournalLine(const std::u16string& path) {
  std::string bytes;
  for (char16_t unit : path + kLineEnd) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

std::vector<std::u16string> JournalEntries(const std::string& bytes) {
  // The division drops an odd last byte.
  std::u16string units(bytes.size() / 2, u'\0');
  // Going through unsigned char keeps a byte of 0x80 or more from spreading its sign into the high
  // half; bytes 41 30 (hex) give 0x3041.
  for (std::size_t i = 0; i < units.size(); ++i)
    units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
  std::vector<std::u16string> entries;
  std::size_t start = 0;
  // Text after the last CR LF is never looked at.
  for (std::size_t end; (end = units.find(kLineEnd, start)) != std::u16string::npos;
       start = end + 2) {
    const std::u16string path = units.substr(start, end - start);
    if (IsStagedByAJob(path)) entries.push_back(path);
  }
  return entries;
}

bool IsStagedByAJob(const std::u16string& path) {
  const JobDirectories& directories = Directories();
  return IsStampFileIn(directories.libraryFileStaging, path, {FileKind::Vlb, FileKind::Blb}) ||
         IsStampFileIn(directories.fontStaging, path, {FileKind::Otf, FileKind::Ttf}) ||
         IsStampFileIn(directories.input, path, {FileKind::Vlb, FileKind::Blb});
}

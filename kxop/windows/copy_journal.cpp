#include "copy_journal.h"

#include <windows.h>

#include "vocabulary/default_directories.h"

namespace {

constexpr wchar_t kLineEnd[] = L"\r\n";

std::wstring InputDirectory() {
  const std::string folder = kInputDirectory;
  return std::wstring(folder.begin(), folder.end());
}

// "E:\Ftp\PrintFile.kxop-": the journals lie beside the input directory.
std::wstring JournalPrefix() {
  const std::wstring input = InputDirectory();
  return input.substr(0, input.size() - 1) + L".kxop-";
}

std::wstring FolderOf(const std::wstring& path) {
  return path.substr(0, path.find_last_of(L'\\') + 1);
}

// A file directly in the input directory, nothing above or below it.
bool IsInputFile(const std::wstring& path) {
  const std::wstring input = InputDirectory();
  if (path.size() <= input.size() || path.compare(0, input.size(), input) != 0) return false;
  const std::wstring name = path.substr(input.size());
  return name.find_first_of(L"\\/:") == std::wstring::npos && name != L"." && name != L"..";
}

std::vector<std::wstring> Lines(const std::wstring& text) {
  std::vector<std::wstring> lines;
  std::size_t start = 0;
  // A line cut short by a kill names nothing that was made.
  for (std::size_t end; (end = text.find(kLineEnd, start)) != std::wstring::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// Removes what the journal at path names and the journal, when its run has
// ended (while the run lives, the journal cannot be opened unshared); adds
// what it removed to swept.
void SweepJournal(const std::wstring& path, std::vector<std::wstring>& swept, DWORD share = 0) {
  HANDLE journal = CreateFileW(path.c_str(), GENERIC_READ | DELETE, share, nullptr, OPEN_EXISTING,
                               FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (journal == INVALID_HANDLE_VALUE) return;
  std::wstring text(GetFileSize(journal, nullptr) / sizeof(wchar_t), L'\0');
  DWORD read = 0;
  const DWORD bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
  if (ReadFile(journal, &text[0], bytes, &read, nullptr) && read == bytes)
    for (const std::wstring& copy : Lines(text))
      if (IsInputFile(copy) && DeleteFileW(copy.c_str())) swept.push_back(copy);
  CloseHandle(journal);
}

void SweepEndedRuns(std::vector<std::wstring>& swept) {
  const std::wstring pattern = JournalPrefix() + L"*.journal";
  const std::wstring folder = FolderOf(pattern);
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
      SweepJournal(folder + found.cFileName, swept);
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

}  // namespace

CopyJournal::CopyJournal()
    : path_(JournalPrefix() + std::to_wstring(GetCurrentProcessId()) + L".journal") {
  SweepEndedRuns(swept_);
  // A journal under this run's own id is an ended run's (ids are reused),
  // even while the system still holds it for a run just killed.
  SweepJournal(path_, swept_, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
  file_ = CreateFileW(path_.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                      FILE_ATTRIBUTE_NORMAL, nullptr);
}

CopyJournal::~CopyJournal() {
  // A run killed just before this one began may have held its journal a
  // moment longer: its copies go now, while this run still holds its own.
  std::vector<std::wstring> late;
  SweepEndedRuns(late);
  if (file_ == INVALID_HANDLE_VALUE) return;
  CloseHandle(file_);
  if (!keep_) DeleteFileW(path_.c_str());
}

void CopyJournal::Record(const std::wstring& path) {
  if (file_ == INVALID_HANDLE_VALUE) return;
  const std::wstring line = path + kLineEnd;
  DWORD written = 0;
  WriteFile(file_, line.data(), static_cast<DWORD>(line.size() * sizeof(wchar_t)), &written,
            nullptr);
}

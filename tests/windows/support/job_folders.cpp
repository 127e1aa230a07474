/*
 * Gives each test empty input and staging folders and puts the system calls back afterwards. Setup
 * clears files, journal and pending list in turn; the helpers then place fixtures or raw bytes in
 * those folders and convert them through the job's own functions. Teardown repeats the cleaning
 * once the real calls are restored.
 */
#include "job_folders.h"

#include <windows.h>

#include "job/font_preparation.h"
#include "job/job_directories.h"
#include "job/staged_files.h"
#include "platform/win32/wide_text.h"

namespace {

// The names are collected and the search closed before the first deletion. Subfolders stay, as
// FilesIn skips them.
void Empty(const std::u16string& folder) {
  for (const std::u16string& name : JobFolders::FilesIn(folder)) DeleteFileW(Wide(folder + name));
}

}  // namespace

void JobFolders::SetUp() {
  for (const std::u16string& folder : {Directories().input, Directories().libraryFileStaging}) {
    const DWORD attributes = GetFileAttributesW(Wide(folder));
    // A fatal failure in SetUp keeps the test body from running, so no test works on a missing
    // folder.
    ASSERT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        << "drive E: is not set up";
    Empty(folder);
  }
  DeleteFileW(Wide(Directories().journal));
  // Clears entries that an earlier test left in the list; Succeeded makes staged inputs go as
  // well.
  RemoveStagedFiles(JobEnd::Succeeded);
  ASSERT_TRUE(PendingRemovals().empty());
}

void JobFolders::TearDown() {
  // Must come first: a test may have replaced the calls with ones that refuse a path, and the
  // removal below would then leave it listed.
  System() = saved_;
  RemoveStagedFiles(JobEnd::Succeeded);
  Empty(Directories().input);
  Empty(Directories().libraryFileStaging);
  DeleteFileW(Wide(Directories().journal));
}

std::u16string JobFolders::PutFixture(const char* fixture, const std::u16string& name) {
  const std::string from = std::string(OP_SUITE_FIXTURES "/") + fixture;
  const std::u16string to = Input(name);
  EXPECT_NE(CopyFileW(std::wstring(from.begin(), from.end()).c_str(), Wide(to), FALSE), 0) << from;
  return to;
}

std::u16string JobFolders::ConvertFixture(const PrintJob& job, const char* fixture,
                                          const std::u16string& name, TimeStamp stamp,
                                          std::u16string& font) {
  const std::u16string source = PutFixture(fixture, name);
  std::u16string library;
  // Naming comes before conversion because it fills in the library path that the conversion writes
  // to, along with the caller's font path. These checks are not fatal, so a path is returned even
  // after a failure.
  EXPECT_EQ(NameStagedFiles(source, stamp, library, font), 0) << fixture;
  EXPECT_EQ(ConvertToLibraryFile(job, source, library), 0) << fixture;
  return library;
}

void JobFolders::PutFile(const std::u16string& path, const std::string& bytes) {
  // Replaces an existing file. A failed assertion here leaves only this helper, and the calling
  // test goes on.
  HANDLE file = CreateFileW(Wide(path), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  ASSERT_EQ(written, bytes.size());
}

// True for a folder too, since any readable attributes count.
bool JobFolders::Exists(const std::u16string& path) {
  return GetFileAttributesW(Wide(path)) != INVALID_FILE_ATTRIBUTES;
}

std::u16string JobFolders::Input(const std::u16string& name) { return Directories().input + name; }

std::u16string JobFolders::Temporary(const std::u16string& name) {
  return Directories().libraryFileStaging + name;
}

std::vector<std::u16string> JobFolders::FilesIn(const std::u16string& folder) {
  std::vector<std::u16string> names;
  WIN32_FIND_DATAW found;
  // The folder must end in a backslash: "E:\in\" searches "E:\in\*", whereas "E:\in" would match
  // names beginning with "in". A failed search yields an empty list.
  HANDLE search = FindFirstFileW(Wide(folder + u"*"), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
      names.emplace_back(Utf16(found.cFileName));
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

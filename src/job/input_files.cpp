/*
 * Checks the path as text first, then as a resolved full path, so a malformed name is refused
 * before resolving.
 */
#include "job/input_files.h"

#include "job/file_name_rules.h"
#include "job/job_directories.h"
#include "platform/system_calls.h"

bool IsInputFilePath(const std::u16string& path) {
  const std::u16string& directory = Directories().input;
  // The bare directory, with no name after it, fails here.
  if (path.size() <= directory.size() || path.compare(0, directory.size(), directory) != 0)
    return false;
  if (!IsPlainFileName(path.substr(directory.size()))) return false;
  const std::u16string fullDirectory = System().fullPath(directory);
  return !fullDirectory.empty() && IsInsideDirectory(fullDirectory, System().fullPath(path));
}

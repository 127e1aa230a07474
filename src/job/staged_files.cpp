#include "job/staged_files.h"

#include "platform/system_calls.h"

namespace {

std::vector<std::u16string>& List() {
  static std::vector<std::u16string> list;
  return list;
}

}  // namespace

void StageForRemoval(const std::u16string& path) { List().push_back(path); }

const std::vector<std::u16string>& PendingRemovals() { return List(); }

void RemoveStagedFiles() {
  SystemCalls& system = System();
  std::vector<std::u16string> kept;
  for (const std::u16string& path : List()) {
    // A font is unregistered before its file can go; entries that are no
    // font fail here, which is expected.
    system.removePrivateFont(path);
    system.removeFile(path);
    if (system.fileExists(path)) kept.push_back(path);
  }
  List().swap(kept);
}

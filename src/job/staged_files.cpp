#include "job/staged_files.h"

#include "platform/system_calls.h"

namespace {

enum class Owner {
  Job,        // made by the running job
  Input,      // an input of the running job
  EarlierJob  // left by an earlier job's clean-up
};

struct PendingRemoval {
  std::u16string path;
  Owner owner;
};

std::vector<PendingRemoval>& List() {
  static std::vector<PendingRemoval> list;
  return list;
}

}  // namespace

void StageForRemoval(const std::u16string& path) { List().push_back({path, Owner::Job}); }

void StageInputForRemoval(const std::u16string& path) {
  // An earlier job's leftover at this path is this job's input now (sent
  // again): it stays or goes with this job's end.
  for (PendingRemoval& entry : List())
    if (entry.owner == Owner::EarlierJob && entry.path == path) entry.owner = Owner::Input;
  List().push_back({path, Owner::Input});
}

std::vector<std::u16string> PendingRemovals() {
  std::vector<std::u16string> paths;
  for (const PendingRemoval& entry : List()) paths.push_back(entry.path);
  return paths;
}

void RemoveStagedFiles(JobEnd end) {
  SystemCalls& system = System();
  std::vector<PendingRemoval> kept;
  for (const PendingRemoval& entry : List()) {
    // A font is unregistered before its file can go; entries that are no
    // font fail here, which is expected.
    system.removePrivateFont(entry.path);
    if (entry.owner == Owner::Input && end == JobEnd::Failed) continue;
    system.removeFile(entry.path);
    if (system.fileExists(entry.path)) kept.push_back({entry.path, Owner::EarlierJob});
  }
  List().swap(kept);
}

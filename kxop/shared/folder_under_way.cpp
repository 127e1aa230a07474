/*
 * Keeps one folder path for the whole process behind a mutex, so that one thread can set it while
 * another removes the folder.
 */
#include "folder_under_way.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

std::mutex& FolderGuard() {
  static std::mutex guard;
  return guard;
}

std::filesystem::path& FolderUnderWay() {
  static std::filesystem::path folder;
  return folder;
}

}  // namespace

void HoldFolderUnderWay(const std::filesystem::path& folder) {
  const std::lock_guard<std::mutex> hold(FolderGuard());
  FolderUnderWay() = folder;
}

void RemoveFolderUnderWay() {
  const std::lock_guard<std::mutex> hold(FolderGuard());
  std::error_code error;
  // At most 50 tries, 10 ms apart, with the lock held throughout.
  for (int attempt = 0; !FolderUnderWay().empty() && attempt < 50; ++attempt) {
    if (std::filesystem::remove_all(FolderUnderWay(), error) != static_cast<std::uintmax_t>(-1) &&
        !std::filesystem::exists(FolderUnderWay(), error))
      break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Cleared even when the tries ran out, so a second call finds nothing to do.
  FolderUnderWay().clear();
}

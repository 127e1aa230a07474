#include "proof_folder.h"

#include <pthread.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

std::mutex& FolderGuard() {
  static std::mutex guard;
  return guard;
}

std::string& FolderUnderWay() {
  static std::string folder;
  return folder;
}

void RemoveFolderUnderWay() {
  const std::lock_guard<std::mutex> hold(FolderGuard());
  std::error_code ignored;
  if (!FolderUnderWay().empty()) std::filesystem::remove_all(FolderUnderWay(), ignored);
  FolderUnderWay().clear();
}

sigset_t StopSignals() {
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  return stops;
}

// Waits for a stop signal, removes the folder, then ends the process with
// that signal's own action.
void WatchStops() {
  const sigset_t stops = StopSignals();
  int signal = 0;
  while (sigwait(&stops, &signal) != 0) {
  }
  RemoveFolderUnderWay();
  std::signal(signal, SIG_DFL);
  pthread_sigmask(SIG_UNBLOCK, &stops, nullptr);
  std::raise(signal);
}

}  // namespace

ProofFolder::ProofFolder() {
  const char* temporary = std::getenv("TMPDIR");
  std::string pattern = (temporary != nullptr && *temporary != '\0' ? temporary : "/tmp");
  pattern += "/kxop-proof-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const sigset_t stops = StopSignals();
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);
  static std::once_flag watching;
  std::call_once(watching, [] { std::thread(WatchStops).detach(); });
  if (mkdtemp(name.data()) == nullptr) return;
  path_ = std::string(name.data()) + "/";
  const std::lock_guard<std::mutex> hold(FolderGuard());
  FolderUnderWay() = path_;
}

ProofFolder::~ProofFolder() { RemoveFolderUnderWay(); }

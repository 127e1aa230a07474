#include "proof_folder.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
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

// Held from then on: the proof may still be writing into the folder when a
// stop comes, so a removal that meets a new file tries again.
void RemoveFolderUnderWay() {
  const std::lock_guard<std::mutex> hold(FolderGuard());
  std::error_code error;
  for (int attempt = 0; !FolderUnderWay().empty() && attempt < 50; ++attempt) {
    if (std::filesystem::remove_all(FolderUnderWay(), error) != static_cast<std::uintmax_t>(-1) &&
        !std::filesystem::exists(FolderUnderWay(), error))
      break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  FolderUnderWay().clear();
}

sigset_t StopSignals() {
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  sigaddset(&stops, SIGHUP);
  return stops;
}

// Waits for a stop signal, removes the folder, then ends the process with
// that signal's own action.
void WatchStops() {
  const sigset_t stops = StopSignals();
  int signal = 0;
  while (sigwait(&stops, &signal) != 0) {
  }
  // The proof goes on meanwhile and would say that its files went.
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDOUT_FILENO);
  dup2(nowhere, STDERR_FILENO);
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
  // A reader of the output that went away ends no proof before its folder
  // is removed: the write fails instead.
  std::signal(SIGPIPE, SIG_IGN);
  static std::once_flag watching;
  std::call_once(watching, [] { std::thread(WatchStops).detach(); });
  if (mkdtemp(name.data()) == nullptr) return;
  path_ = std::string(name.data()) + "/";
  const std::lock_guard<std::mutex> hold(FolderGuard());
  FolderUnderWay() = path_;
}

ProofFolder::~ProofFolder() { RemoveFolderUnderWay(); }

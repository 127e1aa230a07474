// The proof's folder on Linux: the stop signals are taken on a thread of
// their own, which silences the process, removes the folder and ends the
// process as the signal would. Made before any other thread.
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <thread>
#include <vector>

#include "folder_under_way.h"
#include "kxop_arguments.h"
#include "proof_folder.h"
#include "proof_host.h"

namespace {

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
  if (mkdtemp(name.data()) == nullptr) {
    std::cerr << "kxop: cannot make a folder in " << pattern.substr(0, pattern.rfind('/'))
              << std::endl;
    throw ProofStop{kExitFailed};
  }
  path_ = std::string(name.data()) + "/";
  HoldFolderUnderWay(path_);
}

ProofFolder::~ProofFolder() { RemoveFolderUnderWay(); }

/*
 * Runs the proof's helper programs as child processes and does its file and message work directly
 * on the system. Run finds the program from the place of the running executable, spawns it with
 * stdout and stderr on two pipes, collects both texts and then reaps the child. The order matters:
 * the parent drops its writing ends before it reads, and reads to the end before it waits, since a
 * child stuck on a full pipe would not exit.
 */
#include "native_proof_host.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "code_lists/utf8_decoder.h"
#include "disk_file.h"
#include "kxop_arguments.h"
#include "platform/code_page.h"

extern char** environ;

namespace {

// The build tree kxop_pdf was built in, ending with a slash.
std::string BuildTree() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  // Three steps up from build/X/kxop/pdf/kxop_pdf give build/X; joining an empty name adds the
  // slash.
  return (self.parent_path().parent_path().parent_path() / "").string();
}

const char* RelativePathOf(ProofTool tool) {
  return tool == ProofTool::GlyphMaker ? "suite_libraries/glyph_maker" : "kxop/review/kxop_review";
}

// A pipe's two ends, closed when it goes.
struct Pipe {
  int ends[2] = {-1, -1};
  Pipe() {
    // The child keeps just the copies made by dup2, which do not carry close-on-exec; the ends
    // themselves close when the program starts.
    if (pipe2(ends, O_CLOEXEC) != 0) ends[0] = ends[1] = -1;
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  ~Pipe() {
    for (const int end : ends)
      if (end >= 0) close(end);
  }
  void CloseWriting() {
    close(ends[1]);
    // Marked as closed, so the destructor does not close the same number again.
    ends[1] = -1;
  }
};

// Reads both pipes to their ends, as the program writes them.
void ReadBoth(int out, int err, std::string& outText, std::string& errText) {
  // Both are polled together: if one were read to its end first, a child filling the other would
  // block, and neither side would go on.
  pollfd ends[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
  std::string* texts[2] = {&outText, &errText};
  int open = 2;
  while (open > 0) {
    if (poll(ends, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    for (int i = 0; i < 2; ++i) {
      if (ends[i].fd < 0 || ends[i].revents == 0) continue;
      char buffer[65536];
      const ssize_t got = read(ends[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        // poll skips negative descriptors, so an ended pipe drops out while the other goes on.
        ends[i].fd = -1;
        --open;
      }
    }
  }
}

}  // namespace

ProgramRun NativeProofHost::Run(ProofTool tool, const std::vector<std::string>& arguments) {
  const std::string program = BuildTree() + RelativePathOf(tool);
  if (access(program.c_str(), X_OK) != 0) {
    Say("no " + std::string(tool == ProofTool::GlyphMaker ? "glyph-file maker" : "kxop_review") +
        " at " + program + ": build first (scripts/build.sh)");
    Say(HelpHint());
    throw ProofStop{kExitUsage};
  }
  // The pointers borrow from program and arguments, which stay alive past the spawn.
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  Pipe out;
  Pipe err;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out.ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err.ends[1], STDERR_FILENO);
  // The proof's stop signals are waited for on a thread of its own; the
  // tool ends on them as it would.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
  pid_t child = 0;
  const int spawned =
      out.ends[1] < 0 || err.ends[1] < 0
          ? EMFILE
          : posix_spawn(&child, program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (spawned != 0) {
    Say("cannot run " + program + ": " + std::strerror(spawned));
    throw ProofStop{kExitFailed};
  }
  // While the parent holds a writing end, its reads would never meet the end of that pipe.
  out.CloseWriting();
  err.CloseWriting();
  ProgramRun run;
  ReadBoth(out.ends[0], err.ends[0], run.out, run.err);
  // An interrupted wait is repeated. Exit status 3 stays 3; an end by SIGTERM, signal 15, gives
  // 128 + 15 = 143.
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A signal that ended it reads as a shell says it.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

std::string NativeProofHost::NameOf(ProofTool tool) const {
  return std::filesystem::path(RelativePathOf(tool)).filename().string();
}

PathKind NativeProofHost::KindOf(const std::string& path) {
  struct stat found {};
  // stat follows links, so a link to a regular file is Regular; a failed stat of whatever cause
  // counts as Missing.
  if (stat(path.c_str(), &found) != 0) return PathKind::Missing;
  return S_ISREG(found.st_mode) ? PathKind::Regular : PathKind::Other;
}

bool NativeProofHost::ReadFile(const std::string& path, std::string& bytes) {
  const std::optional<std::string> read = ReadDiskFile(path);
  if (read) bytes = *read;
  return read.has_value();
}

bool NativeProofHost::WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing first flushes the buffer, so a full disk shows in fail(), as does a failed open.
  file.close();
  return !file.fail();
}

void NativeProofHost::MakeFolder(const std::string& path) {
  std::error_code ignored;
  std::filesystem::create_directory(path, ignored);
}

void NativeProofHost::Say(const std::string& line) { std::cerr << "kxop: " << line << std::endl; }

void NativeProofHost::Relay(const std::string& line) { std::cerr << line << std::endl; }

bool NativeProofHost::Holds(const std::string& character) {
  const std::u32string decoded = DecodeUtf8(character);
  // One char16_t is passed on below, so a character above U+FFFF is refused, as are U+FFFD and
  // text of no or several characters.
  if (decoded.size() != 1 || decoded[0] == 0xFFFD || decoded[0] > 0xFFFF) return false;
  return !WideToNarrow(std::u16string(1, static_cast<char16_t>(decoded[0]))).empty();
}

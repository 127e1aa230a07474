#include "proof_tools.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <mutex>
#include <optional>
#include <sstream>
#include <system_error>

#include "child_program.h"
#include "console_text.h"
#include "host_files.h"
#include "kxop_arguments.h"

namespace {  // The folder of the proof under way, for the console's handler: Ctrl-C,
// Ctrl-Break or closing the console ends the process without destructors.
std::mutex& FolderGuard() {
  static std::mutex guard;
  return guard;
}

std::wstring& FolderUnderWay() {
  static std::wstring folder;
  return folder;
}

void RemoveFolderUnderWay() {
  const std::lock_guard<std::mutex> hold(FolderGuard());
  std::error_code ignored;
  if (!FolderUnderWay().empty())
    std::filesystem::remove_all(std::filesystem::path(FolderUnderWay()), ignored);
  FolderUnderWay().clear();
}

BOOL WINAPI RemoveOnConsoleEnd(DWORD) {
  RemoveFolderUnderWay();
  return FALSE;  // the system's own handler ends the process
}

}  // namespace

std::wstring FromProgram(const std::string& text) {
  const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                       static_cast<int>(text.size()), nullptr, 0);
  if (size <= 0) return FromAnsi(text);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &wide[0], size);
  return wide;
}

namespace {

// Writes the lines of a program's output to stream, each decoded on its own
// (a path and a "‰" stand on lines of their own), less its own usage hint
// and the name of a file of kxop's it did not write.
void WriteLines(std::FILE* stream, const std::string& text, const std::string& notWritten = {}) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("Try glyph_maker --help", 0) == 0) continue;
    if (!notWritten.empty()) {
      const std::size_t at = line.find(notWritten);
      if (at != std::string::npos) line.erase(at, notWritten.size());
    }
    WriteText(stream, FromProgram(line) + L"\n");
  }
}

int SayNotRun(const wchar_t* program) {
  Say(L"cannot run " + BesideKxop(program) + L": the package holds it beside kxop.exe");
  return kExitFailed;
}

// Lines end with "\n" alone, however the C runtime wrote them.
std::string Lines(std::string text) {
  std::string::size_type at = 0;
  while ((at = text.find("\r\n", at)) != std::string::npos) text.erase(at, 1);
  return text;
}

std::string Run(const wchar_t* program, const std::vector<std::string>& arguments,
                const std::string& notWritten) {
  ChildRun run = RunBeside(program, arguments);
  run.out = Lines(run.out);
  run.err = Lines(run.err);
  if (!run.started) throw ProofStop{SayNotRun(program)};
  WriteLines(stderr, run.err, notWritten);
  if (run.status == kExitUsage) Say(L"try kxop --help");
  if (run.status == kExitSuccess) return run.out;
  // Anything but the programs' own statuses is a fault that ended them.
  if (run.status != kExitFailed && run.status != kExitUsage)
    Say(std::wstring(program) + L" ended with a fault (status " + std::to_wstring(run.status) +
        L")");
  throw ProofStop{run.status == kExitUsage ? kExitUsage : kExitFailed};
}

// "kxop-proof-PID-N": the folder of a proof by the process PID.
constexpr wchar_t kFolderPrefix[] = L"kxop-proof-";

bool Running(DWORD process) {
  HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
  if (handle == nullptr) return GetLastError() != ERROR_INVALID_PARAMETER;
  DWORD status = 0;
  const bool running = GetExitCodeProcess(handle, &status) && status == STILL_ACTIVE;
  CloseHandle(handle);
  return running;
}

// Removes the folders of proofs whose process has ended: one killed (task
// manager, SIGKILL of its Wine process) could not remove its own.
void SweepEndedProofs(const std::wstring& temporary) {
  for (const std::wstring& name :
       FilesMatching(temporary, (std::wstring(kFolderPrefix) + L"*").c_str(), true)) {
    const std::wstring rest = name.substr(std::wcslen(kFolderPrefix));
    wchar_t* end = nullptr;
    const unsigned long process = std::wcstoul(rest.c_str(), &end, 10);
    if (end == rest.c_str() || *end != L'-' || process == GetCurrentProcessId() ||
        Running(static_cast<DWORD>(process)))
      continue;
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(temporary + name), ignored);
  }
}

}  // namespace

std::string RunMaker(const std::vector<std::string>& arguments, const std::string& output) {
  return Run(L"glyph_maker.exe", arguments,
             output.empty() ? output : "; " + output + " not written");
}

int RunReviewCommand(const std::vector<std::string>& arguments) {
  ChildRun run = RunBeside(L"kxop_review.exe", arguments);
  if (!run.started) return SayNotRun(L"kxop_review.exe");
  WriteLines(stdout, Lines(run.out));
  WriteLines(stderr, Lines(run.err));
  return static_cast<int>(run.status);
}

std::string RunReview(const std::vector<std::string>& arguments) {
  return Run(L"kxop_review.exe", arguments, {});
}

void WriteCodes(const std::string& path, const std::vector<std::uint32_t>& codes) {
  std::string text;
  for (const std::uint32_t code : codes) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%04X\n", code);
    text += hex;
  }
  std::FILE* file = _wfopen(FromAnsi(path).c_str(), L"wb");
  const bool written =
      file != nullptr && std::fwrite(text.data(), 1, text.size(), file) == text.size();
  if (file != nullptr && std::fclose(file) != 0) file = nullptr;
  if (!written || file == nullptr) {
    Say(L"cannot write " + FromAnsi(path));
    throw ProofStop{kExitFailed};
  }
}

std::vector<std::uint32_t> CodesIn(const std::string& text) {
  std::istringstream words(text);
  std::vector<std::uint32_t> codes;
  for (std::string word; words >> word;) codes.push_back(std::stoul(word, nullptr, 16));
  return codes;
}

ProofFolder::ProofFolder() {
  wchar_t temporary[MAX_PATH + 1] = {};
  GetTempPathW(MAX_PATH + 1, temporary);
  SweepEndedProofs(temporary);
  for (unsigned attempt = 0;; ++attempt) {
    const std::wstring folder = std::wstring(temporary) + kFolderPrefix +
                                std::to_wstring(GetCurrentProcessId()) + L"-" +
                                std::to_wstring(attempt);
    if (CreateDirectoryW(folder.c_str(), nullptr)) {
      const std::optional<std::string> ansi = ToAnsi(folder);
      if (!ansi) {
        // The maker and the job take ANSI names only.
        RemoveDirectoryW(folder.c_str());
        Say(L"the temporary folder " + folder + L" has a name outside the ANSI code page");
        throw ProofStop{kExitFailed};
      }
      path_ = *ansi;
      path_ += "\\";
      const std::lock_guard<std::mutex> hold(FolderGuard());
      FolderUnderWay() = folder;
      SetConsoleCtrlHandler(RemoveOnConsoleEnd, TRUE);
      return;
    }
    if (GetLastError() != ERROR_ALREADY_EXISTS) {
      Say(L"cannot make a folder in " + std::wstring(temporary));
      throw ProofStop{kExitFailed};
    }
  }
}

ProofFolder::~ProofFolder() {
  RemoveFolderUnderWay();
  SetConsoleCtrlHandler(RemoveOnConsoleEnd, FALSE);
}

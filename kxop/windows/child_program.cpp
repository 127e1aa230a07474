#include "child_program.h"

#include <windows.h>

#include <thread>

#include "console_text.h"

namespace {

// One argument as CommandLineToArgvW and the C runtime read it back:
// quoted when it holds a blank or a quote, backslashes before a quote
// doubled.
std::wstring Quoted(const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) return argument;
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, L'\\');
  return quoted + L"\"";
}

std::wstring CommandLine(const std::wstring& path, const std::vector<std::string>& arguments) {
  std::wstring line = Quoted(path);
  for (const std::string& argument : arguments) line += L" " + Quoted(FromAnsi(argument));
  return line;
}

std::string ReadAll(HANDLE pipe) {
  std::string bytes;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(pipe, buffer, sizeof buffer, &read, nullptr) && read > 0)
    bytes.append(buffer, read);
  return bytes;
}

// The job kxop.exe and every program it starts belong to. kxop.exe alone
// holds it, so when kxop.exe ends, however it ends (Ctrl-C, killed), the
// system closes it and ends the programs still running: none goes on
// without it. A program started inside the job is in it from its first
// instruction; where kxop.exe cannot join (a job of its own that forbids
// it), each program joins before it runs.
HANDLE ChildrenJob(bool& joined) {
  static bool inJob = false;
  static const HANDLE job = [] {
    const HANDLE made = CreateJobObjectW(nullptr, nullptr);
    if (made == nullptr) return made;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(made, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    inJob = AssignProcessToJobObject(made, GetCurrentProcess()) != 0;
    return made;
  }();
  joined = inJob;
  return job;
}

bool Start(const std::wstring& program, const std::vector<std::string>& arguments,
           STARTUPINFOW& startup, PROCESS_INFORMATION& process) {
  const std::wstring path = BesideKxop(program);
  std::wstring line = CommandLine(path, arguments);
  bool joined = false;
  const HANDLE job = ChildrenJob(joined);
  const bool assign = job != nullptr && !joined;
  if (!CreateProcessW(path.c_str(), &line[0], nullptr, nullptr, TRUE, assign ? CREATE_SUSPENDED : 0,
                      nullptr, nullptr, &startup, &process))
    return false;
  if (assign) {
    AssignProcessToJobObject(job, process.hProcess);
    ResumeThread(process.hThread);
  }
  return true;
}

unsigned long Finish(const PROCESS_INFORMATION& process) {
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 1;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return status;
}

}  // namespace

std::wstring BesideKxop(const std::wstring& program) {
  std::wstring self(MAX_PATH, L'\0');
  DWORD length = 0;
  while ((length = GetModuleFileNameW(nullptr, &self[0], static_cast<DWORD>(self.size()))) ==
         self.size())
    self.resize(self.size() * 2);
  self.resize(length);
  return self.substr(0, self.find_last_of(L"\\/") + 1) + program;
}

ChildRun RunBeside(const std::wstring& program, const std::vector<std::string>& arguments) {
  ChildRun run;
  SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
  HANDLE outRead = nullptr, outWrite = nullptr, errRead = nullptr, errWrite = nullptr;
  if (!CreatePipe(&outRead, &outWrite, &inherited, 0)) return run;
  if (!CreatePipe(&errRead, &errWrite, &inherited, 0)) {
    CloseHandle(outRead);
    CloseHandle(outWrite);
    return run;
  }
  // Only the child's ends are inherited.
  SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = outWrite;
  startup.hStdError = errWrite;
  PROCESS_INFORMATION process = {};
  run.started = Start(program, arguments, startup, process);
  CloseHandle(outWrite);
  CloseHandle(errWrite);
  if (run.started) {
    // Both pipes drained at once, so that neither fills and stops the child.
    std::thread errors([&] { run.err = ReadAll(errRead); });
    run.out = ReadAll(outRead);
    errors.join();
    run.status = Finish(process);
  }
  CloseHandle(outRead);
  CloseHandle(errRead);
  return run;
}

// kxop: a command-line host of output_print.dll. It loads the DLL by name, as
// the suite's client does, and proofs glyph files, prints jobs, previews,
// test-prints or asks the printer's state.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "changed_proof.h"
#include "codes_command.h"
#include "console_text.h"
#include "diagnostics_log.h"
#include "font_proof.h"
#include "host_files.h"
#include "job_check.h"
#include "job_runner.h"
#include "job_text.h"
#include "kxop_arguments.h"
#include "output_print.h"
#include "output_print_module.h"
#include "output_print_results.h"
#include "params_file.h"
#include "preview_command.h"
#include "proof_command.h"
#include "proof_tools.h"
#include "sheet_command.h"
#include "vocabulary/default_directories.h"
#include "vocabulary/sheet_kinds.h"

namespace {

// Ctrl-C, Ctrl-Break or closing the console end kxop at once, after the
// handlers installed later (StagedCopies') did their part, and never with
// status 0: the system's own handler ends the process with ExitProcess,
// which runs the modules' detach code after stopping the job's threads
// wherever they were (holding the heap's lock, say), and under Wine it
// exits with status 0, as if the job had succeeded.
BOOL WINAPI EndOnConsoleEvent(DWORD) {
  TerminateProcess(GetCurrentProcess(), STATUS_CONTROL_C_EXIT);
  return TRUE;
}

int UsageError(const std::wstring& message) {
  Say(message);
  return kExitUsage;
}

// A file named on the command line, in the ANSI code page; "-" is standard
// input. Fails with a usage error naming the file.
bool ReadAnsiText(const std::string& file, std::string& text, int& status) {
  std::optional<std::string> bytes;
  if (file == "-")
    bytes.emplace(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  else
    bytes = ReadFileBytes(FromAnsi(file));
  if (!bytes) {
    status = UsageError(L"cannot read " + FromAnsi(file));
    return false;
  }
  const AnsiText ansi = JobTextInAnsi(*bytes);
  if (!ansi.error.empty()) {
    status = UsageError(FromAnsi(file) + L": " + ansi.error);
    return false;
  }
  text = ansi.text;
  return true;
}

int TestPrint(const OutputPrint& dll, const KxopCommand& command, const SampleParams& params) {
  if (!FindSheetKind(command.kind)->testPrintable)
    return UsageError(L"testprint does not print kind " + std::to_wstring(command.kind) + L" (" +
                      FromAnsi(FindSheetKind(command.kind)->name) + L"); the DLL refuses it");
  auto* test = dll.Get<decltype(KXOP_TestPrinter)>("KXOP_TestPrinter");
  if (test == nullptr) {
    Say(L"output_print.dll has no KXOP_TestPrinter");
    return kExitFailed;
  }
  // KXOP_TestPrinter says nothing of a missing printer: it would "send" to none.
  if (!HasDefaultPrinter()) {
    Say(L"no default printer: testprint prints on the default printer; set one first");
    return kExitFailed;
  }
  DiagnosticsLog log;
  test(&params);
  const std::vector<std::wstring> reports = log.Take();
  const std::wstring sheet = L"test sheet of kind " + std::to_wstring(command.kind);
  if (!reports.empty()) {
    Say(sheet + L" not printed");
    SayReports(reports, true);
    return kExitFailed;
  }
  WriteText(stdout, sheet + L" sent\n");
  return kExitSuccess;
}

int RunPrint(const OutputPrint& dll, const KxopCommand& command) {
  std::string text;
  int status = kExitUsage;
  if (!ReadAnsiText(command.jobFile, text, status)) return status;
  if (const auto missing = MissingJobFolder()) {
    Say(*missing);
    return kExitFailed;
  }
  status = RunJobText(dll, text, FromAnsi(command.jobFile));
  if (status != kExitSuccess)
    Say(L"a job that fails consumes nothing: its input files stay in " + FromAnsi(kInputDirectory));
  return status;
}

int Run(const KxopCommand& command) {
  if (command.verb == Verb::Help) {
    WriteText(stdout, FromAnsi(KxopUsage()));
    return kExitSuccess;
  }
  if (command.verb == Verb::Version) {
    WriteText(stdout, L"kxop " + FromAnsi(KXOP_VERSION) + L"\n");
    return kExitSuccess;
  }
  if (command.verb == Verb::Codes) return PrintCodes(command.files[0]);
  if (command.verb == Verb::Sheet) return PrintSheet(command.files[0]);

  SampleParams params;
  if (!command.paramsFile.empty()) {
    std::string text;
    int status = kExitUsage;
    if (!ReadAnsiText(command.paramsFile, text, status)) return status;
    const std::string error = ReadParamsText(text, params);
    if (!error.empty()) return UsageError(FromAnsi(command.paramsFile) + L": " + FromAnsi(error));
  }
  params.sampleType = command.kind;

  OutputPrint dll;
  if (dll.module == nullptr) {
    Say(L"cannot load output_print.dll");
    return kExitFailed;
  }
  switch (command.verb) {
    case Verb::Preview:
      return RunPreview(dll, command, params);
    case Verb::TestPrint:
      return TestPrint(dll, command, params);
    case Verb::Proof:
      if (command.changed) return RunChangedProof(dll, command);
      if (std::any_of(command.files.begin(), command.files.end(), IsProofFont))
        return RunFontProof(dll, command);
      return RunProof(dll, command);
    case Verb::Print:
      return RunPrint(dll, command);
    case Verb::State: {
      auto* state = dll.Get<decltype(KXOP_PrinterState)>("KXOP_PrinterState");
      if (state == nullptr) {
        Say(L"output_print.dll has no KXOP_PrinterState");
        return kExitFailed;
      }
      DiagnosticsLog log;
      const ResultCode code = state();
      WriteText(code == kSuccess ? stdout : stderr, ResultText(code) + L"\n");
      SayReports(log.Take(), code != kSuccess);
      return code == kSuccess ? kExitSuccess : kExitFailed;
    }
    default:
      return kExitUsage;
  }
}

// Routes the reviewer's commands to kxop_review.exe, beside this program,
// and runs every other command here.
int RunArguments(const std::vector<std::string>& arguments) {
  const CommandRow* row = arguments.empty() ? nullptr : FindCommand(arguments[0]);
  if (row != nullptr && row->program == Program::review) return RunReviewCommand(arguments);
  const ParsedArguments parsed = ParseKxopArguments(arguments);
  if (!parsed.ok) {
    Say(FromAnsi(parsed.error));
    Say(L"try kxop --help");
    return kExitUsage;
  }
  if (parsed.command.checkOnly) return kExitSuccess;
  return Run(parsed.command);
}

}  // namespace

int main(int argc, char** argv) {
  SetConsoleCtrlHandler(EndOnConsoleEvent, TRUE);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // Every command runs on a thread of its own while this one only waits: Wine
  // hands Ctrl-C (SIGINT) to the main thread first and starts the console's
  // handlers from within its signal handler, which deadlocks on a thread it
  // interrupted inside the C library's allocator (FreeType's, as a font is
  // loaded for printing); a waiting thread holds no such lock.
  int status = kExitFailed;
  std::thread worker([&] {
    try {
      status = RunArguments(arguments);
    } catch (const std::exception& error) {
      Say(FromAnsi(error.what()));
    }
  });
  worker.join();
  return status;
}

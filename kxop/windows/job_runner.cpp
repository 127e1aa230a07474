/*
 * Runs one job through the DLL and turns what comes back into console lines and an exit status.
 * The description is checked first, and an error there ends the run before the DLL sees the job.
 * During the call a log gathers the DLL's reports and a watch announces fonts; both are read
 * before the result is told.
 */
#include "job_runner.h"

#include "console_text.h"
#include "diagnostics_log.h"
#include "font_watch.h"
#include "host_files.h"
#include "job_check.h"
#include "kxop_arguments.h"
#include "output_print.h"
#include "output_print_results.h"

namespace {

// Names the font by its position, taking fonts to be built in the order of fontSources with the
// merge last. With two sources and a merge, fonts is 3: counts 1 and 2 name the sources, 3 the
// merge, and a fourth reads just "font 4 built".
std::wstring FontLine(std::size_t built, const JobPlan& plan) {
  const std::size_t fonts = plan.fontSources.size() + (plan.merges ? 1 : 0);
  std::wstring line = L"font " + std::to_wstring(built);
  if (built > fonts) return line + L" built";
  line += L" of " + std::to_wstring(fonts) + L" built: ";
  if (built <= plan.fontSources.size()) return line + FromAnsi(plan.fontSources[built - 1]);
  return line + L"the merge of the print files";
}

}  // namespace

std::wstring ResultText(ResultCode code) {
  std::wstring text = std::to_wstring(code);
  // The code indexes the table, so one outside it is shown as its number alone.
  if (code >= 0 && code < kResultCount) text += L" " + FromGbk(kResultTable[code].message);
  // The table's message names the call, not what the user can do about it.
  if (code == kPrintDialogFailed) text += L" (no default printer)";
  return text;
}

void SayReports(const std::vector<std::wstring>& lines, bool failed) {
  for (const std::wstring& line : lines) {
    if (failed)
      Say(L"output_print.dll: " + line);
    else
      Warn(L"output_print.dll: " + line);
  }
}

int RunJobText(const OutputPrint& dll, const std::string& text, const std::wstring& label) {
  auto* print = dll.Get<decltype(KXOP_Printer)>("KXOP_Printer");
  if (print == nullptr) {
    Say(L"output_print.dll has no KXOP_Printer");
    return kExitFailed;
  }
  const JobCheck check = CheckJobDescription(text, ComponentInputFolder());
  for (const std::string& warning : check.warnings) Warn(label + L": " + FromAnsi(warning));
  for (const std::string& error : check.errors) Say(label + L": " + FromAnsi(error));
  if (!check.errors.empty()) {
    Say(label + L": not run");
    return kExitFailed;
  }

  DiagnosticsLog log;
  // The callback runs on the watch's thread and reads check by reference, so check must be
  // declared before watch and outlive it. Log and watch both start before the call so that they
  // cover all of it.
  FontWatch watch([&](std::size_t built) { Say(FontLine(built, check.plan)); });
  const ResultCode result = print(text.c_str());
  const std::size_t built = watch.Stop();
  const std::vector<std::wstring> reports = log.Take();
  if (result == kSuccess) {
    SayReports(reports, false);
    WriteText(stdout, ResultText(result) + L"\n");
    return kExitSuccess;
  }
  std::wstring line = label + L": " + ResultText(result);
  // The DLL names the file itself; counting the fonts built is the guess of
  // a DLL that does not.
  const auto file = FileConcerned(result, check.plan, built);
  if (reports.empty() && file) line += L" (at " + FromAnsi(*file) + L")";
  Say(line);
  SayReports(reports, true);
  return kExitFailed;
}

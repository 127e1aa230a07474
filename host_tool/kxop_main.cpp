// kxop: a command-line host of output_print.dll. It loads the DLL by name, as
// the suite's client does, and previews, test-prints, prints jobs or asks the
// printer's state.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "console_text.h"
#include "job_text.h"
#include "kxop_arguments.h"
#include "output_print.h"
#include "output_print_results.h"
#include "params_file.h"
#include "png_writer.h"
#include "raster_preview_surface.h"

namespace {

// Owns the loaded DLL: the destructor unloads it, so a pointer from Get must not be called once
// the object is gone. Copying is barred because two owners would free the module twice. module is
// null when loading failed.
struct OutputPrint {
  HMODULE module = LoadLibraryW(L"output_print.dll");
  OutputPrint() = default;
  OutputPrint(const OutputPrint&) = delete;
  OutputPrint& operator=(const OutputPrint&) = delete;
  ~OutputPrint() {
    if (module != nullptr) FreeLibrary(module);
  }
  // Function is a function type, passed as decltype of the declared export, so the call is checked
  // against the header's signature. The result is null when the module did not load or does not
  // export name, and callers test for that before calling.
  template <typename Function>
  Function* Get(const char* name) const {
    return module == nullptr ? nullptr
                             : reinterpret_cast<Function*>(
                                   reinterpret_cast<void*>(GetProcAddress(module, name)));
  }
};

// Returns the exit status so that a caller can report and leave in one statement.
int Fail(const std::wstring& message) {
  WriteText(stderr, L"kxop: " + message + L"\n");
  return 2;
}

// Prints "code message" from the result table; non-zero codes fail.
int Report(ResultCode code) {
  std::wstring line = std::to_wstring(code);
  // The range test guards the table index; a code outside it is printed as a bare number.
  if (code >= 0 && code < kResultCount) line += L" " + FromGbk(kResultTable[code].message);
  WriteText(code == 0 ? stdout : stderr, line + L"\n");
  return code == 0 ? 0 : 1;
}

int Preview(const OutputPrint& dll, const KxopCommand& command, const SampleParams& params) {
  auto* preview = dll.Get<decltype(KXOP_Preview)>("KXOP_Preview");
  if (preview == nullptr) return Fail(L"output_print.dll has no KXOP_Preview");
  const std::wstring folder = FromAnsi(command.outDir);
  // This call also fails when the folder exists already, so its result is ignored and the
  // attributes decide. It creates one level only: with a missing parent the message below appears.
  CreateDirectoryW(folder.c_str(), nullptr);
  if (GetFileAttributesW(folder.c_str()) == INVALID_FILE_ATTRIBUTES)
    return Fail(L"cannot create " + folder);
  PngWriter png;
  if (!png.ready()) return Fail(L"GDI+ did not start");
  std::int32_t width = PaperPixels(command.paper.widthMm, command.dpi);
  std::int32_t height = PaperPixels(command.paper.heightMm, command.dpi);
  // A4 at 150 dpi, 1240 by 1754 pixels, becomes 1754 by 1240.
  if (command.landscape) std::swap(width, height);
  RasterPreviewSurface surface(width, height, command.dpi, png,
                               folder + L"\\page-" + std::to_wstring(command.kind) + L"-");
  std::int32_t capacity = 0;
  preview(&surface, &params, &capacity);
  const bool written = surface.Finish();
  WriteText(stdout, L"pages " + std::to_wstring(surface.pagesWritten()) + L" (" +
                        std::to_wstring(width) + L"x" + std::to_wstring(height) +
                        L") column capacity " + std::to_wstring(capacity) + L"\n");
  return written ? 0 : Fail(L"a page could not be written as PNG");
}

int PrintJob(const OutputPrint& dll, const std::string& jobFile) {
  auto* print = dll.Get<decltype(KXOP_Printer)>("KXOP_Printer");
  if (print == nullptr) return Fail(L"output_print.dll has no KXOP_Printer");
  std::string text;
  if (jobFile == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else {
    // Binary mode hands JobTextInAnsi the file's bytes without any translation of line ends.
    std::ifstream file(jobFile, std::ios::binary);
    if (!file) return Fail(L"cannot open " + FromAnsi(jobFile));
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  // The converted text is a temporary that lives to the end of this statement, so the pointer
  // stays valid throughout the DLL's call.
  return Report(print(JobTextInAnsi(text).c_str()));
}

int Run(const KxopCommand& command) {
  // Declared first and therefore destroyed last, so the DLL stays loaded until the calls below
  // have returned.
  OutputPrint dll;
  if (dll.module == nullptr) return Fail(L"cannot load output_print.dll");
  SampleParams params;
  params.sampleType = command.kind;
  if (!command.paramsFile.empty()) {
    const std::string error = ReadParamsFile(command.paramsFile, params);
    if (!error.empty()) return Fail(FromAnsi(error));
    // Set again after the file has been read, so that --kind wins whatever kind the file names.
    params.sampleType = command.kind;
  }
  switch (command.verb) {
    case Verb::Preview:
      return Preview(dll, command, params);
    case Verb::TestPrint: {
      auto* test = dll.Get<decltype(KXOP_TestPrinter)>("KXOP_TestPrinter");
      if (test == nullptr) return Fail(L"output_print.dll has no KXOP_TestPrinter");
      test(&params);
      WriteText(stdout, L"test sheet of kind " + std::to_wstring(command.kind) + L" sent\n");
      return 0;
    }
    case Verb::Print:
      return PrintJob(dll, command.jobFile);
    case Verb::State: {
      auto* state = dll.Get<decltype(KXOP_PrinterState)>("KXOP_PrinterState");
      if (state == nullptr) return Fail(L"output_print.dll has no KXOP_PrinterState");
      return Report(state());
    }
  }
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const ParsedArguments parsed = ParseKxopArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.ok) {
    Fail(FromAnsi(parsed.error));
    WriteText(stderr, FromAnsi(KxopUsage()));
    return 2;
  }
  // An exception leaving main would end the process without this message; here its text is printed
  // and the status is 2.
  try {
    return Run(parsed.command);
  } catch (const std::exception& error) {
    return Fail(FromAnsi(error.what()));
  }
}

// What the DLL and its platform layer report about a failing call: one line
// in the file OUTPUT_PRINT_LOG names, with the call, its value, the system's
// error code and the file, font or document concerned.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>

#include "default_printer.h"
#include "diagnostics_log.h"
#include "job/font_preparation.h"
#include "job_folders.h"
#include "output_print_dll.h"
#include "output_print_results.h"
#include "platform/module.h"
#include "platform/printer_document.h"
#include "platform/system_calls.h"
#include "platform/win32/wide_text.h"

namespace {

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// The lines as ASCII text (these cases have ASCII paths and names only),
// checked one by one against patterns.
void ExpectLines(const std::vector<std::wstring>& lines, const std::vector<std::string>& patterns) {
  ASSERT_EQ(lines.size(), patterns.size()) << (lines.empty() ? "" : Narrow(lines[0]));
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_TRUE(std::regex_match(Narrow(lines[i]), std::regex(patterns[i])))
        << Narrow(lines[i]) << "\n  does not match " << patterns[i];
}

// Puts a file where the spooler keeps each document's spool file, for one
// test: the spooler makes the file when the document starts.
class BlockedSpoolFolder {
 public:
  BlockedSpoolFolder() : folder_(SpoolFolder()), saved_(folder_ + L".saved") {
    if (MoveFileW(folder_.c_str(), saved_.c_str())) {
      const HANDLE file =
          CreateFileW(folder_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
      if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    }
  }
  BlockedSpoolFolder(const BlockedSpoolFolder&) = delete;
  BlockedSpoolFolder& operator=(const BlockedSpoolFolder&) = delete;
  ~BlockedSpoolFolder() {
    DeleteFileW(folder_.c_str());
    MoveFileW(saved_.c_str(), folder_.c_str());
  }

 private:
  static std::wstring SpoolFolder() {
    wchar_t system[MAX_PATH] = L"";
    GetSystemDirectoryW(system, MAX_PATH);
    return std::wstring(system) + L"\\spool\\printers";
  }
  std::wstring folder_, saved_;
};

struct PrinterFailure {
  const char* what;
  std::function<std::shared_ptr<void>()> printer;
  ResultCode result;
  std::vector<std::string> lines;
};

// Opens a document named "diagnosed", starts a page and closes it.
ResultCode PrintBlankPage() {
  std::unique_ptr<PrinterDocument> document;
  const ResultCode opened = Printer().openDocument(u"diagnosed", 1, 1, true, document);
  if (opened != 0) return opened;
  document->Surface().StartPage();
  return document->Close();
}

// A document given up (no page, a job that failed) while an earlier call's
// error code is still set: AbortDoc sets none under Wine, and the line must
// not report the earlier one as its own.
TEST(Diagnostics, AnAbandonedDocumentDoesNotReportAnEarlierErrorCode) {
  DiagnosticsLog log;
  {
    std::unique_ptr<PrinterDocument> document;
    ASSERT_EQ(Printer().openDocument(u"diagnosed", 1, 1, true, document), 0);
    SetLastError(ERROR_ALREADY_EXISTS);
  }
  for (const std::wstring& line : log.Take())
    EXPECT_TRUE(std::regex_match(
        Narrow(line),
        std::regex(R"(AbortDoc returned -?\d+ \(GetLastError 0\): document diagnosed)")))
        << Narrow(line);
}

TEST(Diagnostics, PrinterCallsThatFailAreReportedWithTheirValueAndDocument) {
  const PrinterFailure cases[] = {
      {"no default printer",
       [] { return std::make_unique<DefaultPrinterChange>(); },
       kPrintDialogFailed,
       {R"(PrintDlgW returned 0 \(CommDlgExtendedError 0x1008\): document diagnosed)"}},
      // Wine's PostScript driver finds a failing port only when the document ends.
      {"a printer that refuses the document",
       [] { return std::make_unique<DefaultPrinterChange>(L"Refusing printer", L"exit 1"); },
       kStartDocFailed,
       {R"(EndDoc returned -?\d+ \(GetLastError \d+\): document diagnosed)"}},
      {"no folder for the spool file",
       [] { return std::make_shared<BlockedSpoolFolder>(); },
       kStartDocFailed,
       {R"(StartDocW returned -?\d+ \(GetLastError \d+\): document diagnosed)"}},
  };
  for (const PrinterFailure& c : cases) {
    SCOPED_TRACE(c.what);
    DiagnosticsLog log;
    {
      const auto change = c.printer();
      EXPECT_EQ(PrintBlankPage(), c.result);
    }
    ExpectLines(log.Take(), c.lines);
  }
  DiagnosticsLog log;
  EXPECT_EQ(PrintBlankPage(), 0);
  ExpectLines(log.Take(), {});
}

using DiagnosedJob = JobFolders;

TEST_F(DiagnosedJob, AFontThatDoesNotRegisterIsReportedWithItsPath) {
  const std::u16string font = Temporary(u"broken.ttf");
  PutFile(font, "no font at all");
  DiagnosticsLog log;
  EXPECT_FALSE(System().addPrivateFont(font));
  ExpectLines(
      log.Take(),
      {R"(AddFontResourceExW returned 0 \(GetLastError \d+\): E:\\PrinterTmp\\broken\.ttf)"});
}

// A host folder that cannot be written (C:\Program Files for a host without
// write access): the job stops with 66 and the report names the INI file.
// Tests run as root, whom no permission stops, so a folder stands in the
// INI file's place.
TEST_F(DiagnosedJob, AnIniFileThatCannotBeWrittenIsNamed) {
  const std::u16string ini = ApplicationDirectory() + u"GlyphForge-OTF.ini";
  const std::u16string saved = ini + u".saved";
  const bool existed = MoveFileExW(Wide(ini), Wide(saved), MOVEFILE_REPLACE_EXISTING);
  ASSERT_TRUE(CreateDirectoryW(Wide(ini), nullptr));
  DiagnosticsLog log;
  std::u16string library, font;
  EXPECT_EQ(NameStagedFiles(Input(u"a.vec"), 1528303943, library, font), kFontNameFailed);
  const std::vector<std::wstring> lines = log.Take();
  RemoveDirectoryW(Wide(ini));
  if (existed) MoveFileW(Wide(saved), Wide(ini));
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(std::regex_match(Narrow(lines[0]),
                               std::regex(R"(WritePrivateProfileStringW returned 0 \(GetLastError )"
                                          R"(\d+\): .*\\GlyphForge-OTF\.ini)")))
      << Narrow(lines[0]);
}

// Through the DLL, as a host meets it: the job's result is as it always was,
// and the log says which call failed on which files.
TEST_F(DiagnosedJob, AGlyphFileTheFontLibraryRejectsIsNamedByTheDll) {
  PutFile(Input(u"corrupt.vec"), "not a glyph file");
  OutputPrintDll dll;
  ASSERT_NE(dll.Printer(), nullptr);
  DiagnosticsLog log;
  EXPECT_EQ(dll.Printer()("<root><sampleType>3</sampleType><printFiles><f>corrupt.vec</f>"
                          "</printFiles></root>"),
            kLibraryConversionFailed);
  ExpectLines(log.Take(), {R"(SingleVECToVLB returned 0: E:\\Ftp\\PrintFile\\corrupt\.vec, )"
                           R"(E:\\PrinterTmp\\\d+\.vlb)"});
}

}  // namespace

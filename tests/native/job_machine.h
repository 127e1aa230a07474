#ifndef OUTPUT_PRINT_TESTS_NATIVE_JOB_MACHINE_H
#define OUTPUT_PRINT_TESTS_NATIVE_JOB_MACHINE_H

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "output_print.h"
#include "platform/clock.h"
#include "platform/printer_document.h"
#include "recording_surface.h"

// A printer that hands every document a recording surface (faces shown) and
// keeps the documents, in the order they were opened.
class FakePrinter {
 public:
  enum class End { Open, Closed, Aborted };
  struct Document {
    std::u16string name;
    std::uint16_t fromPage = 0;
    std::uint16_t toPage = 0;
    bool landscape = false;
    std::vector<std::u16string> fonts;  // registered for the process at the opening
    End end = End::Open;
    RecordingSurface surface;
  };

  FakePrinter();
  FakePrinter(const FakePrinter&) = delete;
  FakePrinter& operator=(const FakePrinter&) = delete;
  ~FakePrinter();

  // What opening gives instead of a document (kPrintDialogFailed,
  // kStartDocFailed); 0 opens.
  ResultCode openFailure = 0;
  // Closing gives kStartDocFailed, as a printer that refuses the document.
  bool refusesDocuments = false;
  // How long the fake clock goes on while a document prints (on closing).
  std::int64_t printingMilliseconds = 0;

  const std::deque<Document>& documents() const { return documents_; }

 private:
  class Opened;
  static ResultCode Open(const std::u16string& name, std::uint16_t fromPage, std::uint16_t toPage,
                         bool landscape, std::unique_ptr<PrinterDocument>& document);

  static FakePrinter* installed_;
  PrinterCalls saved_;
  std::deque<Document> documents_;
};

// GlyphForge.dll as functions over the in-memory files: glyph and library
// files are the suite's format, conversions copy, a merge appends, a font
// file holds the family name its INI file gave. Registered as
// "GlyphForge.dll" while it lives.
class FakeFontBuilder {
 public:
  FakeFontBuilder();
  FakeFontBuilder(const FakeFontBuilder&) = delete;
  FakeFontBuilder& operator=(const FakeFontBuilder&) = delete;
  ~FakeFontBuilder();

  // Leaves a function out of the library (or the whole library, for "");
  // jobs made afterwards see the change.
  void Remove(const std::string& function);
  // Makes a function report failure (return 0).
  std::set<std::string> failing;
  // The family names of the fonts it built or named, in order.
  std::vector<std::u16string> faces;
  // One line per call: the function and its arguments, paths without their
  // directory ("ModifyVLBCode 1001.vlb 19968").
  std::vector<std::string> calls;

 private:
  void Register();
  std::set<std::string> removed_;
};

// A clock of its own, installed while it lives, in milliseconds: a wait
// moves it on at once, as far as the wait asked, and is recorded.
class FakeClock {
 public:
  explicit FakeClock(std::int64_t start);
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;
  ~FakeClock();

  // Puts the clock at the start of a second and forgets the waits.
  void Set(std::int64_t second);
  // Time passing outside the waits (a printer at work).
  static void Pass(std::int64_t milliseconds);
  // The milliseconds of every wait, in order.
  const std::vector<std::int64_t>& waits() const { return waits_; }

 private:
  static std::int64_t milliseconds_;
  static std::vector<std::int64_t> waits_;
  ClockCalls saved_;
};

// An empty in-memory machine with the fakes above for each test; the
// pending-removal list starts empty.
class JobMachine : public ::testing::Test {
 protected:
  static constexpr std::int64_t kStart = 1000;  // the first stamp is 1001

  void SetUp() override;
  void TearDown() override;

  // A glyph or library file of the suite's format in the input directory;
  // its kind follows the extension (VEC for any other).
  static void PutGlyphFile(const std::u16string& name, const std::vector<std::uint32_t>& codes);
  static void PutInput(const std::u16string& name, const std::string& bytes);
  static std::vector<std::u16string> InputFiles();
  static std::vector<std::u16string> TemporaryFiles();

  // The body of KXOP_Printer.
  static ResultCode Run(const std::string& xml);

  // A document in short: its name, how it ended, the font files registered
  // when it opened, and for each face the job built or registered, the first
  // four texts drawn in it, "|" where a new row starts ("a.vec closed
  // [1001.otf] 1001:一,丁", "l.vec closed [1001.otf] 1001:啊,阿,埃,挨...").
  std::string Summary(const FakePrinter::Document& document) const;
  std::vector<std::string> Summaries() const;

  FakeClock clock{kStart};
  FakePrinter printer;
  FakeFontBuilder fontBuilder;
};

#endif  // OUTPUT_PRINT_TESTS_NATIVE_JOB_MACHINE_H

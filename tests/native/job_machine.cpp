/*
 * Puts fakes in place of the printer, the font-building library and the clock, so that a whole
 * print job runs over in-memory files and its outcome can be read back as short text. Each fake
 * swaps its functions in when constructed and takes them out when destroyed. Those functions have
 * no object of their own and find their state through static or file-level variables, so one
 * instance of each fake may live at a time. A test puts input files, calls Run, then reads
 * Summary, which matches the texts the printer recorded against the faces the font builder noted.
 */
#include "job_machine.h"

#include <algorithm>
#include <optional>

#include "glyph_file.h"
#include "job/job_directories.h"
#include "job/job_driver.h"
#include "job/staged_files.h"
#include "output_print_results.h"
#include "platform/code_page.h"
#include "platform/native/memory_machine.h"
#include "platform/native/module_registry.h"
#include "platform/system_calls.h"

// The printer.

class FakePrinter::Opened : public PrinterDocument {
 public:
  // The record is held by reference and outlives this object's use of it: it sits in a deque that
  // only grows at its end, which leaves existing elements where they are.
  Opened(Document& record, bool refuses, std::int64_t printingMilliseconds)
      : record_(record), refuses_(refuses), printingMilliseconds_(printingMilliseconds) {}
  ~Opened() override {
    // A document dropped without Close or Abort counts as aborted; an end already recorded stays.
    if (record_.end == End::Open) record_.end = End::Aborted;
  }
  DrawingSurface& Surface() override { return record_.surface; }
  ResultCode Close() override {
    // A refused document is still recorded as closed; the refusal shows only in the result code.
    record_.end = End::Closed;
    // The time passes before Close returns, so a job that reads the clock next sees it already
    // moved on.
    FakeClock::Pass(printingMilliseconds_);
    return refuses_ ? kStartDocFailed : 0;
  }
  void Abort() override { record_.end = End::Aborted; }

 private:
  Document& record_;
  bool refuses_;
  std::int64_t printingMilliseconds_;
};

FakePrinter* FakePrinter::installed_ = nullptr;

FakePrinter::FakePrinter() : saved_(Printer()) {
  // Open is static and reaches this object through the pointer, so it is set before Open is
  // installed.
  installed_ = this;
  Printer().openDocument = Open;
}

FakePrinter::~FakePrinter() {
  Printer() = saved_;
  installed_ = nullptr;
}

ResultCode FakePrinter::Open(const std::u16string& name, std::uint16_t fromPage,
                             std::uint16_t toPage, bool landscape,
                             std::unique_ptr<PrinterDocument>& document) {
  FakePrinter& printer = *installed_;
  // A failed opening adds no record and leaves the caller's document pointer untouched.
  if (printer.openFailure != 0) return printer.openFailure;
  Document& record = printer.documents_.emplace_back();
  record.name = name;
  record.fromPage = fromPage;
  record.toPage = toPage;
  record.landscape = landscape;
  // A snapshot: fonts unregistered later in the job still appear in the record.
  record.fonts = RegisteredPrivateFonts();
  // Summary finds the texts of a font by the face in each recorded call, so faces must be shown
  // before anything is drawn.
  record.surface.ShowFaces();
  document =
      std::make_unique<Opened>(record, printer.refusesDocuments, printer.printingMilliseconds);
  return 0;
}

// The font-building library.

namespace {

FakeFontBuilder* builder = nullptr;

std::string Base(const char* path) {
  const std::string text = path;
  // Without a backslash rfind gives npos, and npos + 1 wraps to 0, so the whole text is returned.
  return text.substr(text.rfind('\\') + 1);
}

bool Fails(const char* function) { return builder->failing.count(function) != 0; }

std::optional<suite::GlyphSet> Load(const char* path) {
  std::string bytes;
  if (!System().readFile(NarrowToWide(path), bytes)) return std::nullopt;
  return suite::parseGlyphFile(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

void Save(const char* path, const suite::GlyphSet& set) {
  const std::vector<std::uint8_t> bytes = suite::serializeGlyphFile(set);
  PutMemoryFile(NarrowToWide(path), std::string(bytes.begin(), bytes.end()));
}

std::int32_t ToLibrary(const char* function, const char* glyphFile, const char* libraryFile) {
  // The call is noted before anything can fail, so failed calls appear in the list too. The other
  // library functions do the same.
  builder->calls.push_back(std::string(function) + " " + Base(glyphFile) + " " + Base(libraryFile));
  std::optional<suite::GlyphSet> set = Load(glyphFile);
  if (Fails(function) || !set) return 0;
  // Only the format changes; the glyphs keep their codes until ModifyVLBCode renumbers them.
  set->format = suite::libraryFormatFor(set->format);
  Save(libraryFile, *set);
  return 1;
}

std::int32_t SingleVECToVLB(const char* glyphFile, const char* libraryFile) {
  return ToLibrary("SingleVECToVLB", glyphFile, libraryFile);
}

std::int32_t SingleVECXToVLB(const char* glyphFile, const char* libraryFile) {
  return ToLibrary("SingleVECXToVLB", glyphFile, libraryFile);
}

std::int32_t ModifyVLBCode(const char* libraryFile, std::int32_t firstCode) {
  builder->calls.push_back("ModifyVLBCode " + Base(libraryFile) + " " + std::to_string(firstCode));
  std::optional<suite::GlyphSet> set = Load(libraryFile);
  if (Fails("ModifyVLBCode") || !set) return 0;
  // Codes are given by position and the old ones are lost: three glyphs and a first code of 19968
  // become 19968, 19969 and 19970. The sum is unsigned, so it cannot overflow as a signed one
  // would.
  for (std::size_t i = 0; i < set->glyphs.size(); ++i)
    set->glyphs[i].code = static_cast<std::uint32_t>(firstCode) + static_cast<std::uint32_t>(i);
  Save(libraryFile, *set);
  return 1;
}

// Shared by the three font makers. The companion is only text for the call line and brings its own
// leading space; the failing set is checked against the bare function name.
std::int32_t ToFont(const char* function, std::string companion, const char* libraryFile,
                    const char* fontFile, const char* iniFile) {
  const std::u16string family =
      System().readProfileText(NarrowToWide(iniFile), u"NAME", u"ChnName");
  builder->calls.push_back(std::string(function) + companion + " " + Base(libraryFile) + " " +
                           Base(fontFile) + " " + Base(iniFile) + " family " +
                           WideToNarrow(family));
  // The library file must exist, but nothing of its glyphs goes into the font.
  if (Fails(function) || !Load(libraryFile)) return 0;
  PutMemoryFile(NarrowToWide(fontFile), WideToNarrow(family));
  builder->faces.push_back(family);
  return 1;
}

std::int32_t ConvertVLBToOTF(const char* libraryFile, const char* fontFile, const char* iniFile) {
  return ToFont("ConvertVLBToOTF", "", libraryFile, fontFile, iniFile);
}

std::int32_t ConvertBLBToTTF(const char* libraryFile, const char* fontFile, const char* iniFile) {
  return ToFont("ConvertBLBToTTF", "", libraryFile, fontFile, iniFile);
}

// The companion keeps its directory: it must come from the input directory.
std::int32_t CreateYSttf(const char* companionFile, const char* libraryFile, const char* fontFile,
                         const char* iniFile) {
  return ToFont("CreateYSttf", std::string(" ") + companionFile, libraryFile, fontFile, iniFile);
}

std::int32_t MergeVLBFile(const char* targetFile, const char* otherFile) {
  builder->calls.push_back("MergeVLBFile " + Base(targetFile) + " " + Base(otherFile));
  // Both files are loaded before anything is saved, so a missing one leaves the target as it was.
  // Glyphs with equal codes are kept twice, and the target keeps its own format.
  std::optional<suite::GlyphSet> target = Load(targetFile);
  const std::optional<suite::GlyphSet> other = Load(otherFile);
  if (Fails("MergeVLBFile") || !target || !other) return 0;
  target->glyphs.insert(target->glyphs.end(), other->glyphs.begin(), other->glyphs.end());
  Save(targetFile, *target);
  return 1;
}

// The family name is the font file's whole content.
std::int32_t GetOTFChineseName(const char* fontFile, char* name, std::int32_t size) {
  builder->calls.push_back("GetOTFChineseName " + Base(fontFile) + " " + std::to_string(size));
  std::string family;
  // The name must be shorter than the buffer: with a size of 32, a name of 31 bytes passes and one
  // of 32 fails.
  if (Fails("GetOTFChineseName") || !System().readFile(NarrowToWide(fontFile), family) ||
      family.size() >= static_cast<std::size_t>(size))
    return 0;
  family.copy(name, family.size());
  // A font that was only named, not built, joins the faces too, so Summary looks for its texts as
  // well.
  builder->faces.push_back(NarrowToWide(family));
  return 1;
}

}  // namespace

FakeFontBuilder::FakeFontBuilder() {
  builder = this;
  Register();
}

FakeFontBuilder::~FakeFontBuilder() {
  // The functions use the pointer without a check, so they leave the registry before it is
  // cleared.
  UnregisterModule(u"GlyphForge.dll");
  builder = nullptr;
}

void FakeFontBuilder::Remove(const std::string& function) {
  // Removals add up over the life of the fake; there is no way to put a function back.
  removed_.insert(function);
  Register();
}

void FakeFontBuilder::Register() {
  UnregisterModule(u"GlyphForge.dll");
  if (removed_.count("") != 0) return;
  // The casts drop the signatures, so a function here must keep the parameters and calling
  // convention its caller casts back to; the compiler cannot check that.
  ModuleFunctions functions = {
      {"SingleVECToVLB", reinterpret_cast<void*>(&SingleVECToVLB)},
      {"SingleVECXToVLB", reinterpret_cast<void*>(&SingleVECXToVLB)},
      {"ModifyVLBCode", reinterpret_cast<void*>(&ModifyVLBCode)},
      {"ConvertVLBToOTF", reinterpret_cast<void*>(&ConvertVLBToOTF)},
      {"ConvertBLBToTTF", reinterpret_cast<void*>(&ConvertBLBToTTF)},
      {"CreateYSttf", reinterpret_cast<void*>(&CreateYSttf)},
      {"MergeVLBFile", reinterpret_cast<void*>(&MergeVLBFile)},
      {"GetOTFChineseName", reinterpret_cast<void*>(&GetOTFChineseName)},
  };
  for (const std::string& function : removed_) functions.erase(function);
  RegisterModule(u"GlyphForge.dll", functions);
}

// The clock.

std::int64_t FakeClock::milliseconds_ = 0;
std::vector<std::int64_t> FakeClock::waits_;

FakeClock::FakeClock(std::int64_t start) : saved_(Clock()) {
  Set(start);
  // Whole seconds, rounded down: 1000999 milliseconds is still second 1000.
  Clock().now = [] { return milliseconds_ / 1000; };
  Clock().waitOneSecond = [] {
    waits_.push_back(1000);
    milliseconds_ += 1000;
  };
  Clock().waitUntilAfter = [](std::int64_t second) {
    // Waits up to the first millisecond of the following second. For second 1000 with the clock at
    // 1000250 the wait is 1001000 - 1000250 = 750. A second already over gives 0, which is
    // recorded too, and one far ahead gives at most 1000.
    const std::int64_t wait =
        std::clamp<std::int64_t>((second + 1) * 1000 - milliseconds_, 0, 1000);
    waits_.push_back(wait);
    milliseconds_ += wait;
  };
}

FakeClock::~FakeClock() { Clock() = saved_; }

void FakeClock::Set(std::int64_t second) {
  milliseconds_ = second * 1000;
  waits_.clear();
}

void FakeClock::Pass(std::int64_t milliseconds) { milliseconds_ += milliseconds; }

// The machine.

void JobMachine::SetUp() {
  ClearMemoryMachine();
  RemoveStagedFiles(JobEnd::Succeeded);
}

void JobMachine::TearDown() {
  // The fakes are members of the fixture, so they are still installed here and go only when the
  // fixture is destroyed.
  RemoveStagedFiles(JobEnd::Succeeded);
  ClearMemoryMachine();
}

void JobMachine::PutGlyphFile(const std::u16string& name, const std::vector<std::uint32_t>& codes) {
  // The match below is exact, so an extension in capitals falls back to VEC.
  const std::u16string extension = name.substr(name.rfind(u'.') + 1);
  suite::GlyphSet set;
  using suite::GlyphFileFormat;
  set.format = GlyphFileFormat::Vec;
  const std::pair<const char16_t*, GlyphFileFormat> formats[] = {{u"vecx", GlyphFileFormat::Vecx},
                                                                 {u"bec", GlyphFileFormat::Bec},
                                                                 {u"becx", GlyphFileFormat::Becx},
                                                                 {u"vlb", GlyphFileFormat::Vlb},
                                                                 {u"blb", GlyphFileFormat::Blb}};
  for (const auto& [text, format] : formats)
    if (extension == text) set.format = format;
  // The glyphs differ in nothing but their code.
  for (std::uint32_t code : codes) set.glyphs.push_back({code, 500, {}});
  const std::vector<std::uint8_t> bytes = suite::serializeGlyphFile(set);
  PutInput(name, std::string(bytes.begin(), bytes.end()));
}

void JobMachine::PutInput(const std::u16string& name, const std::string& bytes) {
  // Joined without a separator, so the directory must end in one.
  PutMemoryFile(Directories().input + name, bytes);
}

std::vector<std::u16string> JobMachine::InputFiles() { return MemoryFilesIn(Directories().input); }

std::vector<std::u16string> JobMachine::TemporaryFiles() {
  return MemoryFilesIn(Directories().libraryFileStaging);
}

ResultCode JobMachine::Run(const std::string& xml) { return RunLibraryCheckJob(xml.c_str()); }

namespace {

// The fifth different text of a face is replaced by "..." and ends the search.
constexpr std::size_t kShownTexts = 4;

}  // namespace

std::string JobMachine::Summary(const FakePrinter::Document& document) const {
  // Indexed by the value of End, so the order must follow that enum.
  static const char* const kEnds[] = {"open", "closed", "aborted"};
  std::string summary = Utf8(document.name) + " " + kEnds[static_cast<int>(document.end)] + " [";
  for (const std::u16string& font : document.fonts)
    summary += Utf8(font.substr(font.rfind(u'\\') + 1)) + " ";
  if (!document.fonts.empty()) summary.pop_back();
  summary += "]";
  // The faces come from the font builder, so text drawn in any other face is left out, and a face
  // noted twice is listed twice.
  for (const std::u16string& face : fontBuilder.faces) {
    // The closing space keeps face 1001 from matching 10012.
    const std::string marker = " face=" + Utf8(face) + " ";
    std::string shown;
    std::set<std::string> seen;
    std::string lastY;
    for (const std::string& call : document.surface.calls()) {
      const std::size_t at = call.find(marker);
      if (at == std::string::npos) continue;
      const std::size_t quote = call.find('"', at);
      // The text runs from the first quote after the face to the end of the call; the 2 takes off
      // the opening and the closing quote.
      const std::string text = call.substr(quote + 1, call.size() - quote - 2);
      // A repeated text is skipped wherever it stands, and does not count as the start of a row.
      if (!seen.insert(text).second) continue;
      if (seen.size() > kShownTexts) {
        shown += "...";
        break;
      }
      // "Text x,y ..." and "Clipped x,y [...] ...": a new y starts a row.
      const std::size_t comma = call.find(',');
      const std::string y = call.substr(comma + 1, call.find(' ', comma) - comma - 1);
      // Two texts at y 100 and a third at y 200 give ":一,丁|七".
      shown += (seen.size() == 1 ? ":" : y == lastY ? "," : "|") + text;
      lastY = y;
    }
    if (!shown.empty()) summary += " " + Utf8(face) + shown;
  }
  return summary;
}

std::vector<std::string> JobMachine::Summaries() const {
  std::vector<std::string> summaries;
  for (const FakePrinter::Document& document : printer.documents())
    summaries.push_back(Summary(document));
  return summaries;
}

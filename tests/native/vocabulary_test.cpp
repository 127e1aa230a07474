// The rows the DLL and kxop share, walked through both: each key, kind and
// extension means the same to the job's readers and to kxop's check.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "entry/test_printer.h"
#include "job/file_kind.h"
#include "job/job_description.h"
#include "job_check.h"
#include "job_machine.h"
#include "sheets/kind_table.h"
#include "vocabulary/file_kinds.h"
#include "vocabulary/job_keys.h"
#include "vocabulary/sheet_kinds.h"

namespace {

// Every file is there; a code list gives one code.
InputFolder EveryFile() {
  // Neither lambda looks at the name it is given, so an error in a check comes from the
  // description's own text and not from an absent file.
  return {[](const std::string&) { return true; },
          [](const std::string&) -> std::optional<std::string> { return "4E00\n"; }};
}

// Each line gets its own newline, so "" means there were no lines at all, and a failed comparison
// shows the messages themselves.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// <a><b>text</b></a> for the key "a.b".
std::string Element(const std::string& key, const std::string& text) {
  // Splits at the first dot and recurses on the rest: "a.b.c" opens a, handles "b.c" inside it and
  // closes a last.
  const std::size_t dot = key.find('.');
  if (dot != std::string::npos)
    return "<" + key.substr(0, dot) + ">" + Element(key.substr(dot + 1), text) + "</" +
           key.substr(0, dot) + ">";
  return "<" + key + ">" + text + "</" + key + ">";
}

// A text of each form that converts to another value than the default.
std::string OtherThanInteger(std::int32_t value) { return std::to_string(value + 1); }
std::string OtherThanUnsigned(std::int32_t value) { return std::to_string(value + 1); }
// The fraction is cut off before 1 is added, so the text is a whole number that still differs from
// the default: 2.5 gives "3".
std::string OtherThanCoordinate(double value) {
  return std::to_string(static_cast<std::int32_t>(value) + 1);
}
std::string OtherThanReal(double value) { return std::to_string(value + 1); }
std::string OtherThanFlag(bool value) { return value ? "0" : "1"; }
std::string OtherThanText(const std::string& value) { return value + "x"; }

// isDefault hides the field's type, so that integers, reals, flags and texts fit in one table.
struct ParamRow {
  const char* key;
  std::string text;
  std::function<bool(const SampleParams&)> isDefault;
};

// Has to stand before kParamRows, whose rows read these fields while they are initialized; within
// a file that happens in order of declaration.
const SampleParams kDefaults;

// The field name serves both as the XML key and as the member that is compared, and the form picks
// the OtherThan function. A row with a new form does not compile until that function exists.
const ParamRow kParamRows[] = {
#define OUTPUT_PRINT_PARAM(field, form)      \
  {#field, OtherThan##form(kDefaults.field), \
   [](const SampleParams& p) { return p.field == kDefaults.field; }},
#include "vocabulary/param_key_rows.h"
#undef OUTPUT_PRINT_PARAM
};

const std::string kPrintFiles = "<printFiles><f>a.vec</f></printFiles>";

TEST(Vocabulary, EverySampleParameterIsReadByTheJobAndKnownToTheCheck) {
  for (const ParamRow& row : kParamRows) {
    SCOPED_TRACE(row.key);
    const std::string xml = "<root>" + kPrintFiles + Element(row.key, row.text) + "</root>";
    JobDescription job;
    ASSERT_EQ(ReadJobDescription(job, xml.c_str()), 0);
    // The text was chosen to differ from the default, so a field still at its default means the
    // reader passed over the key.
    EXPECT_FALSE(row.isDefault(job.params)) << row.text;
    EXPECT_TRUE(IsParamKey(row.key));
    const JobCheck check = CheckJobDescription(xml, EveryFile());
    // Errors and warnings are joined, so even a lone warning fails the row.
    EXPECT_EQ(Joined(check.errors) + Joined(check.warnings), "");
  }
}

// A text of each form that the job reads as something.
std::string SomeList() { return "<f>k.vec</f>"; }
std::string SomeText() { return "k.vec"; }
std::string SomeCount() { return "3"; }

// The overloads let one macro body ask the same of lists, texts and counts. A count of 0 passes
// for unset, so SomeCount must not give 0.
bool IsSet(const std::string& field) { return !field.empty(); }
bool IsSet(const std::vector<std::string>& field) { return !field.empty(); }
bool IsSet(std::int32_t field) { return field != 0; }

// kind is the one kind of job that reads the key, or kEveryKind.
struct JobKeyRow {
  const char* key;
  std::string text;
  std::int32_t kind;
  std::function<bool(const JobDescription&)> isRead;
};

const JobKeyRow kJobKeyRows[] = {
#define OUTPUT_PRINT_JOB_KEY(field, form, kind) \
  {#field, Some##form(), kind, [](const JobDescription& job) { return IsSet(job.field); }},
#include "vocabulary/job_key_rows.h"
#undef OUTPUT_PRINT_JOB_KEY
};

const std::int32_t kKinds[] = {
#define OUTPUT_PRINT_KIND(name, number, commandName, testPrinted) number,
#include "output_print_kind_rows.h"
#undef OUTPUT_PRINT_KIND
};

// Runs every key against every kind. A key for kind 2, say, must fill its field in a job of kind
// 2, and in one of kind 3 must leave it empty and draw a warning.
TEST(Vocabulary, EachJobKeyIsReadForItsKindsAndTheCheckWarnsOfItForTheOthers) {
  for (const JobKeyRow& row : kJobKeyRows) {
    for (std::int32_t kind : kKinds) {
      SCOPED_TRACE(std::string(row.key) + " in a job of kind " + std::to_string(kind));
      // The printFiles row brings that element itself, so the shared one is left out there to
      // avoid having it twice.
      const std::string xml = "<root>" + Element("sampleType", std::to_string(kind)) +
                              (row.key == std::string("printFiles") ? "" : kPrintFiles) +
                              Element(row.key, row.text) + "</root>";
      JobDescription job;
      ASSERT_EQ(ReadJobDescription(job, xml.c_str()), 0);
      const bool read = row.kind == kEveryKind || row.kind == kind;
      EXPECT_EQ(row.isRead(job), read);
      const JobCheck check = CheckJobDescription(xml, EveryFile());
      EXPECT_EQ(Joined(check.errors), "");
      // refFontName is a sample parameter as well, which every kind reads.
      const bool warned = !read && !IsParamKey(row.key);
      // Only this phrase is looked for, since the warning goes on after it. The "root." in front
      // keeps a key from matching a longer one that ends in the same letters.
      EXPECT_EQ(Joined(check.warnings).find("root." + std::string(row.key) + " is read for kind") !=
                    std::string::npos,
                warned)
          << Joined(check.warnings);
    }
  }
}

// The DLL makes each kind's sheet and test-prints those the row says; kxop
// takes the kind by its name, refuses to test-print the others and passes a
// description of it.
TEST(Vocabulary, EachKindHasASheetANameAndTheTestPrintItsRowSays) {
// The braces give each row its own trace, printer and params within the one test. The printer is
// not passed to PrintTestSheet, yet its documents are counted, so it must exist before the call.
// #number goes into the XML as written, so a row needs a plain numeral there, not a named
// constant.
#define OUTPUT_PRINT_KIND(name, number, commandName, printed)                    \
  {                                                                              \
    SCOPED_TRACE(commandName);                                                   \
    EXPECT_NE(FindKind(number), nullptr);                                        \
    EXPECT_EQ(ParseSheetKind(commandName), std::optional<std::int32_t>(number)); \
    FakePrinter printer;                                                         \
    SampleParams params;                                                         \
    params.sampleType = number;                                                  \
    PrintTestSheet(&params);                                                     \
    EXPECT_EQ(printer.documents().size(), printed ? 1u : 0u);                    \
    EXPECT_EQ(FindSheetKind(number)->testPrintable, printed != 0);               \
    const std::string xml =                                                      \
        "<root><sampleType>" #number "</sampleType>" + kPrintFiles + "</root>";  \
    EXPECT_EQ(Joined(CheckJobDescription(xml, EveryFile()).errors), "");         \
  }
#include "output_print_kind_rows.h"
#undef OUTPUT_PRINT_KIND
  // The count of kinds is also the first number past them as long as the rows run from 0 without a
  // gap; a gap or another start could make it a real kind.
  const auto beyond = static_cast<std::int32_t>(std::size(kKinds));
  EXPECT_EQ(FindKind(beyond), nullptr);
  EXPECT_EQ(FindSheetKind(beyond), nullptr);
}

// Splits at whitespace; runs of blanks give no empty words, and an empty text gives no words.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

TEST(Vocabulary, GlyphFilesAreWhatTheJobBuildsAndTheCheckPrints) {
  for (const std::string& extension : Words(GlyphFileExtensions())) {
    SCOPED_TRACE(extension);
    const std::string name = "a" + extension;
    // Widening char by char is right only while the extensions are ASCII. The wide and the narrow
    // KindOfFile must then agree.
    const FileKind kind = KindOfFile(std::u16string(name.begin(), name.end()));
    EXPECT_EQ(KindOfFile(name), kind);
    EXPECT_NE(FamilyFilesOf(kind), nullptr);
    const std::string xml = "<root><printFiles><f>" + name + "</f></printFiles></root>";
    EXPECT_EQ(Joined(CheckJobDescription(xml, EveryFile()).errors), "");
  }
  // Font files are a known kind but have no family files, which sets them apart from glyph files.
  // EveryFile says the file exists, so the error can only come from its extension.
  for (const std::string& extension : Words(FontFileExtensions())) {
    SCOPED_TRACE(extension);
    const std::string name = "a" + extension;
    EXPECT_TRUE(IsFontFile(KindOfFile(std::u16string(name.begin(), name.end()))));
    EXPECT_EQ(FamilyFilesOf(KindOfFile(name)), nullptr);
    const std::string xml = "<root><printFiles><f>" + name + "</f></printFiles></root>";
    EXPECT_NE(Joined(CheckJobDescription(xml, EveryFile()).errors).find("no glyph or library file"),
              std::string::npos);
  }
}

// The glyph files a job converted, in order, from the font-building
// library's calls ("SingleVECToVLB a.vec 1001.vlb").
std::vector<std::string> ConvertedFiles(const std::vector<std::string>& calls) {
  std::vector<std::string> files;
  for (const std::string& call : calls) {
    const std::vector<std::string> words = Words(call);
    // rfind with position 0 matches only at the start of the word. The example above adds "a.vec",
    // the source; calls with other names or without an argument are skipped.
    if (words.size() > 1 && words[0].rfind("Single", 0) == 0) files.push_back(words[1]);
  }
  return files;
}

using FontBuildOrder = JobMachine;

// The check plans from the description alone, then the job runs the same text, and both must name
// the same source files in the same order. The cases vary the kind, the order of the files and
// whether the reference is a glyph file or a font.
TEST_F(FontBuildOrder, TheCheckPlansTheBuildsInTheOrderTheJobMakesThem) {
  const std::string cases[] = {
      "<sampleType>3</sampleType><printFiles><f>b.bec</f><f>a.vec</f></printFiles>",
      "<sampleType>2</sampleType><refFile>r.vecx</refFile><refExFiles><f>x.becx</f>"
      "<f>b.bec</f></refExFiles><printFiles><f>a.vec</f></printFiles>",
      "<sampleType>2</sampleType><refFile>ref.ttf</refFile><refExFiles><f>x.becx</f>"
      "</refExFiles><printFiles><f>a.vec</f></printFiles>",
      "<sampleType>1</sampleType><refFile>r.vecx</refFile><refExFiles><f>x.becx</f>"
      "</refExFiles><printFiles><f>a.vec</f></printFiles>",
      "<sampleType>5</sampleType><printFiles><f>x.becx</f><f>a.vec</f><f>b.bec</f></printFiles>",
  };
  for (const std::string& body : cases) {
    SCOPED_TRACE(body);
    const std::string xml = "<root>" + body + "</root>";
    const JobCheck check = CheckJobDescription(xml, EveryFile());
    // A job that succeeds consumes its inputs.
    for (const char16_t* name : {u"a.vec", u"b.bec", u"r.vecx", u"x.becx"})
      PutGlyphFile(name, {0x4E2D});
    PutInput(u"ref.ttf", "Ref");
    // The recorded calls pile up from case to case; without this, a later case would be compared
    // with the files of earlier ones too.
    fontBuilder.calls.clear();
    EXPECT_EQ(Run(xml), 0);
    EXPECT_EQ(ConvertedFiles(fontBuilder.calls), check.plan.fontSources);
  }
}

}  // namespace

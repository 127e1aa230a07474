// The staging journal: what a job writes down before it makes a file, what
// the next job removes after a job that was killed, and what it must never
// remove. Jobs run on the in-memory machine.
#include <algorithm>

#include "job/journal_text.h"
#include "job/staged_files.h"
#include "job_machine.h"
#include "platform/native/memory_machine.h"
#include "platform/system_calls.h"

namespace {

using Names = std::vector<std::u16string>;

constexpr char16_t kJournal[] = u"E:\\PrinterTmp.journal";

std::string JournalOf(const Names& paths) {
  std::string text;
  for (const std::u16string& path : paths) text += JournalLine(path);
  return text;
}

Names JournalNow() {
  std::string bytes;
  if (!System().fileExists(kJournal)) return {};
  EXPECT_TRUE(System().readFile(kJournal, bytes));
  return JournalEntries(bytes);
}

TEST(JournalText, KeepsOnlyCompleteLinesNamingFilesAJobMakes) {
  const struct {
    const char16_t* path;
    bool kept;
  } cases[] = {
      {u"E:\\PrinterTmp\\1528303943.vlb", true},
      {u"E:\\PrinterTmp\\-7.ttf", true},
      {u"E:\\PrinterTmp\\1528303943.OTF", true},
      {u"E:\\Ftp\\PrintFile\\1528303943.blb", true},   // a merge's copy
      {u"E:\\Ftp\\PrintFile\\1528303943.vec", false},  // an input
      {u"E:\\Ftp\\PrintFile\\1528303943.otf", false},  // a reference font
      {u"E:\\Ftp\\PrintFile\\a.vlb", false},
      {u"E:\\PrinterTmp\\a.otf", false},
      {u"E:\\PrinterTmp\\15283039431.otf", false},  // more than 32 bits
      {u"E:\\PrinterTmp\\.otf", false},
      {u"E:\\PrinterTmp\\1.txt", false},
      {u"E:\\PrinterTmp\\sub\\1.otf", false},
      {u"E:\\PrinterTmp\\..\\Ftp\\PrintFile\\1.vec", false},
      {u"C:\\Windows\\Fonts\\1.ttf", false},
      {u"e:\\printertmp\\1.otf", false},  // not as a job writes it
  };
  for (const auto& c : cases) {
    const std::u16string path = c.path;
    EXPECT_EQ(JournalEntries(JournalLine(path)), c.kept ? Names{path} : Names{})
        << std::string(path.begin(), path.end());
  }
  // A line cut short by a kill names nothing, even when its start would.
  const std::string line = JournalLine(u"E:\\PrinterTmp\\12.otf");
  EXPECT_EQ(JournalEntries(line.substr(0, line.size() - 1)), Names{});
  EXPECT_EQ(JournalEntries(JournalLine(u"E:\\PrinterTmp\\1.otf") + line.substr(0, 30)),
            Names{u"E:\\PrinterTmp\\1.otf"});
}

class StagingJournal : public JobMachine {};

// A killed job runs no clean-up: what it made stays, and so does its journal.
TEST_F(StagingJournal, TheNextJobRemovesWhatAKilledJobMadeAndKeepsItsInputs) {
  const Names made = {u"E:\\PrinterTmp\\900.vlb", u"E:\\PrinterTmp\\900.otf",
                      u"E:\\PrinterTmp\\901.blb", u"E:\\Ftp\\PrintFile\\902.vlb"};
  // Named in a journal, but no file a job makes: they stay whatever it says.
  const Names kept = {u"E:\\Ftp\\PrintFile\\killed.vec", u"E:\\Ftp\\PrintFile\\903.vec",
                      u"E:\\PrinterTmp\\notes.txt", u"C:\\fonts\\904.otf"};
  for (const Names* paths : {&made, &kept})
    for (const std::u16string& path : *paths) PutMemoryFile(path, "x");
  Names journal = made;
  journal.insert(journal.end(), kept.begin(), kept.end());
  journal.push_back(u"E:\\PrinterTmp\\905.otf");  // written down, never made
  PutMemoryFile(kJournal, JournalOf(journal));
  PutGlyphFile(u"a.vec", {0x4E00});

  EXPECT_EQ(Run("<root><sampleType>3</sampleType><printFiles><f>a.vec</f></printFiles></root>"), 0);
  EXPECT_EQ(printer.documents().size(), 1u);
  for (const std::u16string& path : made)
    EXPECT_FALSE(System().fileExists(path)) << std::string(path.begin(), path.end());
  for (const std::u16string& path : kept)
    EXPECT_TRUE(System().fileExists(path)) << std::string(path.begin(), path.end());
  EXPECT_EQ(MemoryFilesIn(u"E:\\PrinterTmp\\"), Names{u"notes.txt"});
  EXPECT_FALSE(System().fileExists(kJournal));
}

// Checked at each font registration, the moment after a build and before
// its sheet prints: a kill there leaves nothing the journal does not name.
Names madeButNotJournaled;
SystemCalls real;

TEST_F(StagingJournal, NamesEveryFileAJobMadeBeforeItIsThere) {
  PutGlyphFile(u"a.vec", {0x4E00});
  PutGlyphFile(u"b.bec", {0x4E01});
  PutGlyphFile(u"c.vec", {0x4E02});
  PutGlyphFile(u"d.vec", {0x4E03});
  real = System();
  madeButNotJournaled.clear();
  System().addPrivateFont = [](const std::u16string& path) {
    const Names journaled = JournalNow();
    Names made;
    for (const std::u16string& name : MemoryFilesIn(u"E:\\PrinterTmp\\"))
      made.push_back(u"E:\\PrinterTmp\\" + name);
    for (const std::u16string& name : MemoryFilesIn(u"E:\\Ftp\\PrintFile\\"))
      if (IsStagedByAJob(u"E:\\Ftp\\PrintFile\\" + name))
        made.push_back(u"E:\\Ftp\\PrintFile\\" + name);
    for (const std::u16string& file : made)
      if (std::find(journaled.begin(), journaled.end(), file) == journaled.end())
        madeButNotJournaled.push_back(file);
    return real.addPrivateFont(path);
  };
  // Separate builds of both families, and a merge of two.
  const std::string jobs[] = {
      "<sampleType>1</sampleType><printFiles><f>a.vec</f><f>b.bec</f></printFiles>",
      "<sampleType>3</sampleType><merge>true</merge><printFiles><f>c.vec</f><f>d.vec</f>"
      "</printFiles>",
  };
  for (const std::string& xml : jobs) EXPECT_EQ(Run("<root>" + xml + "</root>"), 0) << xml;
  System() = real;
  EXPECT_EQ(madeButNotJournaled, Names{});
  EXPECT_FALSE(System().fileExists(kJournal));
}

// A file the clean-up cannot delete yet stays journaled, so that it goes
// even when this process ends before another job runs in it.
TEST_F(StagingJournal, FilesThatCannotGoYetStayJournaled) {
  PutGlyphFile(u"a.vec", {0x4E00});
  real = System();
  System().removeFile = [](const std::u16string& path) {
    return IsStagedByAJob(path) && path.size() > 4 && path.compare(path.size() - 4, 4, u".otf") == 0
               ? false
               : real.removeFile(path);
  };
  EXPECT_EQ(Run("<root><sampleType>3</sampleType><printFiles><f>a.vec</f></printFiles></root>"), 0);
  EXPECT_EQ(JournalNow(), Names{u"E:\\PrinterTmp\\1001.otf"});
  System() = real;
  RemoveStagedFiles(JobEnd::Succeeded);  // the process forgets its list
  PutGlyphFile(u"b.vec", {0x4E01});
  EXPECT_EQ(Run("<root><sampleType>3</sampleType><printFiles><f>b.vec</f></printFiles></root>"), 0);
  EXPECT_EQ(MemoryFilesIn(u"E:\\PrinterTmp\\"), Names{});
  EXPECT_FALSE(System().fileExists(kJournal));
}

}  // namespace

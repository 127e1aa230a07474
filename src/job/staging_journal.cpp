/*
 * Keeps the journal on disk in step with the pending-removal list in memory. SweepJournal moves
 * what it cannot delete into that list, and CloseJournal writes the list back.
 */
#include "job/staging_journal.h"

#include "job/job_directories.h"
#include "job/journal_text.h"
#include "job/staged_files.h"
#include "platform/system_calls.h"

void JournalStaging(const std::u16string& path) {
  // A journal that cannot be written costs only the clean-up after a kill.
  System().appendFile(Directories().journal, JournalLine(path));
}

void CloseJournal() {
  SystemCalls& system = System();
  std::string text;
  // The list also holds inputs, which this filter keeps out.
  for (const std::u16string& path : PendingRemovals())
    if (IsStagedByAJob(path)) text += JournalLine(path);
  // Removed first because appending would keep the old lines.
  system.removeFile(Directories().journal);
  if (!text.empty()) system.appendFile(Directories().journal, text);
}

void SweepJournal() {
  SystemCalls& system = System();
  const std::u16string& journal = Directories().journal;
  std::string bytes;
  if (!system.fileExists(journal) || !system.readFile(journal, bytes)) return;
  for (const std::u16string& path : JournalEntries(bytes)) {
    system.removeFile(path);
    if (system.fileExists(path)) StageForRemoval(path);
  }
  // Files staged just above are journalled again, in case this job is killed too.
  CloseJournal();
}

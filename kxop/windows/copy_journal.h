#ifndef OUTPUT_PRINT_KXOP_WINDOWS_COPY_JOURNAL_H
#define OUTPUT_PRINT_KXOP_WINDOWS_COPY_JOURNAL_H

#include <string>
#include <vector>

// The journal of the copies one kxop run makes in the input directory,
// beside it (E:\Ftp\PrintFile.kxop-PID.journal: one full path a line,
// UTF-16LE, CR LF), written before each copy is made. A run ended from
// outside (the task manager; SIGTERM or SIGKILL under Wine) removes neither
// its copies nor its journal; the next run does. A run holds its journal
// open until it ends, so a journal that can be opened alone belongs to a
// run that ended. Only files directly in the input directory are ever
// removed for a journal, whatever it holds.
class CopyJournal {
 public:
  // Removes what the journals of ended runs name (one under this run's id
  // is an ended run's), then opens this run's.
  // Without a journal (E:\Ftp not writable) copies still go at the end,
  // only not after a kill.
  CopyJournal();
  CopyJournal(const CopyJournal&) = delete;
  CopyJournal& operator=(const CopyJournal&) = delete;
  // Sweeps again for runs that had not quite ended when this opened; the
  // journal goes with it, unless kept.
  ~CopyJournal();

  // Writes path down before a copy is made there.
  void Record(const std::wstring& path);
  // Some copies could not be removed: the journal stays for the next run.
  void Keep() { keep_ = true; }
  // The copies of ended runs removed as this opened.
  const std::vector<std::wstring>& swept() const { return swept_; }

 private:
  std::wstring path_;
  std::vector<std::wstring> swept_;
  void* file_;
  bool keep_ = false;
};

#endif  // OUTPUT_PRINT_KXOP_WINDOWS_COPY_JOURNAL_H

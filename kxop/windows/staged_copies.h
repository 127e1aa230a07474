#ifndef OUTPUT_PRINT_KXOP_WINDOWS_STAGED_COPIES_H
#define OUTPUT_PRINT_KXOP_WINDOWS_STAGED_COPIES_H

#include <string>
#include <vector>

// The copies kxop makes in the input directory, removed when this goes, and
// also when Ctrl-C, Ctrl-Break, closing the console window or logging off
// ends the process, which runs no destructor. What a killed run left (or a
// copy the job held open at Ctrl-C) goes when the next one starts, with the
// run's CopyJournal. One lives at a time; a job that succeeds has already
// consumed some of them.
class StagedCopies {
 public:
  // Copies from to to, replacing a file there; false when it fails.
  using CopyFunction = bool (*)(const wchar_t* from, const wchar_t* to);

  explicit StagedCopies(CopyFunction copy = nullptr);
  StagedCopies(const StagedCopies&) = delete;
  StagedCopies& operator=(const StagedCopies&) = delete;
  ~StagedCopies();

  // Copies from to the new file to; false when to is taken already or the
  // copy fails, and then nothing of it stays (a full disk leaves none of
  // a half-written copy).
  bool Add(const std::wstring& from, const std::wstring& to);

  // The copies that ended runs left, removed as this began.
  std::vector<std::wstring> Swept() const;

 private:
  CopyFunction copy_;
};

#endif  // OUTPUT_PRINT_KXOP_WINDOWS_STAGED_COPIES_H

#ifndef OUTPUT_PRINT_JOB_JOURNAL_TEXT_H
#define OUTPUT_PRINT_JOB_JOURNAL_TEXT_H

#include <string>
#include <vector>

// The staging journal's text: one full path a line, in UTF-16 little-endian
// units, each line ended by CR LF. A job appends a line before it makes the
// file, so a line cut short by a kill names nothing that was made.

// The journal line of path.
std::string JournalLine(const std::u16string& path);

// The paths of the complete lines of bytes that IsStagedByAJob, in order;
// every other line is left out. The journal lies on a shared drive: whatever
// it holds, nothing else is ever deleted because of it.
std::vector<std::u16string> JournalEntries(const std::string& bytes);

// Whether path names a file that only a job makes: a stamp-named library
// or font file directly in a staging directory, or a stamp-named library
// file directly in the input directory (a merge's copy). A user's input is
// never named so.
bool IsStagedByAJob(const std::u16string& path);

#endif  // OUTPUT_PRINT_JOB_JOURNAL_TEXT_H

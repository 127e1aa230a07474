#ifndef OUTPUT_PRINT_JOB_STAGING_JOURNAL_H
#define OUTPUT_PRINT_JOB_STAGING_JOURNAL_H

#include <string>

// The staging journal (Directories().journal): the files jobs make, written
// down before each is made, so that a job killed before its clean-up leaves
// nothing that the next job does not remove. Inputs are never written
// down: a job that did not succeed keeps them. Used under the job lock.

// Writes path down before a job makes a file there.
void JournalStaging(const std::u16string& path);

// At a job's start: deletes what the journal names; what cannot go yet is
// left to this job's clean-up.
void SweepJournal();

// At a job's end, after RemoveStagedFiles: the journal names the files still
// pending, and is gone when there are none.
void CloseJournal();

#endif  // OUTPUT_PRINT_JOB_STAGING_JOURNAL_H

#ifndef OUTPUT_PRINT_JOB_STAGED_FILES_H
#define OUTPUT_PRINT_JOB_STAGED_FILES_H

#include <string>
#include <vector>

// The process-wide pending-removal list: files (and fonts) that the end of a
// job unregisters and deletes. It outlives jobs, so a file still in use is
// tried again by the next job's clean-up.

// How a job ended; an exception counts as a failure.
enum class JobEnd { Succeeded, Failed };

// A file the job made (a staged library file or font file, the merged
// copy): removed however the job ends. The same path may stand twice.
void StageForRemoval(const std::u16string& path);

// An input file the job converted or registered: its font is unregistered
// however the job ends, but the file is deleted only when the job succeeds,
// so that a failed job can be sent again. Naming the path takes it over from
// an earlier job's clean-up that could not delete it yet.
void StageInputForRemoval(const std::u16string& path);

// The listed paths, oldest entry first.
std::vector<std::u16string> PendingRemovals();

// Unregisters each listed font and deletes its file (an input's only when
// the job succeeded); keeps the entries whose file should have gone but
// still exists, for the next job's clean-up.
void RemoveStagedFiles(JobEnd end);

#endif  // OUTPUT_PRINT_JOB_STAGED_FILES_H

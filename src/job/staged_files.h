#ifndef OUTPUT_PRINT_JOB_STAGED_FILES_H
#define OUTPUT_PRINT_JOB_STAGED_FILES_H

#include <string>
#include <vector>

// The process-wide pending-removal list: files (and fonts) that the end of a
// job unregisters and deletes. It outlives jobs, so a file still in use is
// tried again by the next job's clean-up.

// Appends a path; the same path may stand twice.
void StageForRemoval(const std::u16string& path);

// The list, oldest entry first.
const std::vector<std::u16string>& PendingRemovals();

// Unregisters each listed font, deletes its file, and keeps the entries
// whose file still exists.
void RemoveStagedFiles();

#endif  // OUTPUT_PRINT_JOB_STAGED_FILES_H

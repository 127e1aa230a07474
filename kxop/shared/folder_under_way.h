#ifndef OUTPUT_PRINT_KXOP_SHARED_FOLDER_UNDER_WAY_H
#define OUTPUT_PRINT_KXOP_SHARED_FOLDER_UNDER_WAY_H

#include <filesystem>

// The temporary folder of the proof under way, for what ends the process
// without destructors (a console's handler, a stop signal's watcher).
void HoldFolderUnderWay(const std::filesystem::path& folder);

// Removes it with everything in it, once. The proof may still be writing
// into it when a stop comes, so a removal that meets a new file tries again.
void RemoveFolderUnderWay();

#endif  // OUTPUT_PRINT_KXOP_SHARED_FOLDER_UNDER_WAY_H

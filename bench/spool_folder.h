// The documents the virtual printer of the Wine run writes to the spool
// folder ($OP_SPOOL_DIR_WIN, set by scripts/wine-env.sh).
#ifndef OUTPUT_PRINT_BENCH_SPOOL_FOLDER_H
#define OUTPUT_PRINT_BENCH_SPOOL_FOLDER_H

#include <string>

// Waits (up to 20 seconds) for the next finished document, hands back its
// bytes and deletes it; empty when none comes.
std::string TakeSpooledDocument();

// Deletes every finished document.
void EmptySpool();

#endif  // OUTPUT_PRINT_BENCH_SPOOL_FOLDER_H

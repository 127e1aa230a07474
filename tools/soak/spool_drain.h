// The documents the virtual printer wrote to the spool folder named by
// OP_SPOOL_DIR_WIN (the Wine test environment sets it).
#ifndef OUTPUT_PRINT_TOOLS_SOAK_SPOOL_DRAIN_H
#define OUTPUT_PRINT_TOOLS_SOAK_SPOOL_DRAIN_H

// Deletes the finished documents so that a long run does not fill the disk;
// returns how many there were (0 without a spool folder).
int DrainSpool();

#endif  // OUTPUT_PRINT_TOOLS_SOAK_SPOOL_DRAIN_H

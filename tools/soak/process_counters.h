// What this process holds, counted in ways that also work under Wine, where
// GetGuiResources, GetProcessHandleCount and PrivateUsage report 0.
#ifndef OUTPUT_PRINT_TOOLS_SOAK_PROCESS_COUNTERS_H
#define OUTPUT_PRINT_TOOLS_SOAK_PROCESS_COUNTERS_H

#include <cstddef>

// Live GDI objects: GetGuiResources, or where that gives 0, every index of the
// GDI handle table that GetObjectType accepts.
int LiveGdiObjects();

// Kernel handles: GetProcessHandleCount, or where that gives 0, this process's
// entries in the system handle list.
int KernelHandles();

// Bytes of committed private memory: the MEM_COMMIT and MEM_PRIVATE regions
// of the address space.
std::size_t CommittedPrivateBytes();

// TLS indexes still free: each is taken with TlsAlloc until none is left,
// then given back. A process has a fixed number (1,088 on Windows and Wine).
int FreeTlsSlots();

// Font families the process can select, registered privately ones included.
int FontFamilies();

#endif  // OUTPUT_PRINT_TOOLS_SOAK_PROCESS_COUNTERS_H

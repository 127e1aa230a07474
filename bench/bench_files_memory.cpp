/*
 * Stores the file in the memory machine and always reports success.
 */
#include "bench_files.h"
#include "platform/native/memory_machine.h"

bool PutBenchFile(const std::u16string& path, const std::string& bytes) {
  PutMemoryFile(path, bytes);
  return true;
}

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

#include "painted_stack.h"
#include "platform/run_on_stack.h"

namespace {

StackUse lastUse;

struct ThreadStart {
  void (*entry)(void*);
  void* context;
};

void* ThreadMain(void* parameter) {
  const ThreadStart& start = *static_cast<const ThreadStart*>(parameter);
  start.entry(start.context);
  return nullptr;
}

}  // namespace

StackUse LastStackUse() { return lastUse; }

// The stack is a mapping of its own, painted whole, above a guard page that
// stops an overflow; the thread library keeps its thread record at its top,
// which counts as used.
bool RunThreadWithStack(std::size_t requested, void (*entry)(void*), void* context) {
  const std::size_t stackBytes = StackFor(requested);
  lastUse = {stackBytes, 0};  // stays so when the thread dies of an overflow
  const auto guardBytes = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  void* mapping = mmap(nullptr, guardBytes + stackBytes, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) return false;
  mprotect(mapping, guardBytes, PROT_NONE);
  unsigned char* const bottom = static_cast<unsigned char*>(mapping) + guardBytes;
  std::memset(bottom, kStackPaint, stackBytes);
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  ThreadStart start{entry, context};
  pthread_t thread;
  const bool started = pthread_attr_setstack(&attributes, bottom, stackBytes) == 0 &&
                       pthread_create(&thread, &attributes, ThreadMain, &start) == 0;
  pthread_attr_destroy(&attributes);
  if (started) {
    pthread_join(thread, nullptr);
    lastUse = {stackBytes, UsedAbove(bottom, bottom + stackBytes)};
  }
  munmap(mapping, guardBytes + stackBytes);
  return started;
}

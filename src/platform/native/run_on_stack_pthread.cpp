/*
 * Runs a function on a new thread with a stack of the requested size and waits for it to end, so
 * the caller sees an ordinary blocking call.
 */
#include <pthread.h>

#include <algorithm>
#include <climits>

#include "platform/run_on_stack.h"

namespace {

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

bool RunThreadWithStack(std::size_t stackBytes, void (*entry)(void*), void* context) {
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return false;
  // The thread reads this local through a pointer; it stays alive because the join comes before
  // the return.
  ThreadStart start{entry, context};
  pthread_t thread;
  // pthread_attr_setstacksize refuses sizes below PTHREAD_STACK_MIN, so smaller requests are
  // raised to it.
  const std::size_t size = std::max<std::size_t>(stackBytes, PTHREAD_STACK_MIN);
  const bool started = pthread_attr_setstacksize(&attributes, size) == 0 &&
                       pthread_create(&thread, &attributes, ThreadMain, &start) == 0;
  pthread_attr_destroy(&attributes);
  if (started) pthread_join(thread, nullptr);
  return started;
}

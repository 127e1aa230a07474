/*
 * Runs a function on a thread of its own and returns when it has ended. The start record lives on
 * the caller's stack, which the unlimited wait keeps valid for the thread.
 */
#include <windows.h>

#include "platform/run_on_stack.h"

namespace {

struct ThreadStart {
  void (*entry)(void*);
  void* context;
};

DWORD WINAPI ThreadMain(void* parameter) {
  const ThreadStart& start = *static_cast<const ThreadStart*>(parameter);
  start.entry(start.context);
  return 0;
}

}  // namespace

// The stack is only reserved; pages are committed as the thread reaches them.
bool RunThreadWithStack(std::size_t stackBytes, void (*entry)(void*), void* context) {
  ThreadStart start{entry, context};
  // Without the flag, stackBytes would set the committed size instead.
  const HANDLE thread = CreateThread(nullptr, stackBytes, ThreadMain, &start,
                                     STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  if (thread == nullptr) return false;
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  return true;
}

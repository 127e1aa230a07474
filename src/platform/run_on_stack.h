#ifndef OUTPUT_PRINT_PLATFORM_RUN_ON_STACK_H
#define OUTPUT_PRINT_PLATFORM_RUN_ON_STACK_H

#include <cstddef>
#include <exception>
#include <type_traits>

// Runs entry(context) on a new thread with stackBytes of stack reserved and
// waits for it to end. False when no such thread could be started. entry must
// not throw.
bool RunThreadWithStack(std::size_t stackBytes, void (*entry)(void*), void* context);

// Runs work() on such a thread, for work that needs more stack than a caller
// can be assumed to have; the caller stays blocked, so work may use its
// objects freely. What work throws is thrown again here. False when no thread
// could be started; work has then not run.
template <typename Work>
bool RunOnStack(std::size_t stackBytes, Work&& work) {
  struct Call {
    std::remove_reference_t<Work>* work;
    std::exception_ptr error;
  } call{&work, nullptr};
  const bool ran = RunThreadWithStack(
      stackBytes,
      [](void* context) {
        Call& call = *static_cast<Call*>(context);
        try {
          (*call.work)();
        } catch (...) {
          call.error = std::current_exception();
        }
      },
      &call);
  if (call.error) std::rethrow_exception(call.error);
  return ran;
}

#endif  // OUTPUT_PRINT_PLATFORM_RUN_ON_STACK_H

#include "painted_stack.h"

namespace {

std::size_t limit = 0;

}  // namespace

void LimitStacks(std::size_t bytes) { limit = bytes; }

std::size_t StackFor(std::size_t requested) { return limit != 0 ? limit : requested; }

// The sanitizers must not look at a dead thread's frames.
#if defined(__clang__) || defined(__GNUC__)
__attribute__((no_sanitize("address")))
#endif
std::size_t
UsedAbove(const unsigned char* bottom, const unsigned char* top) {
  const volatile unsigned char* byte = bottom;
  while (byte < top && *byte == kStackPaint) ++byte;
  return static_cast<std::size_t>(top - byte);
}

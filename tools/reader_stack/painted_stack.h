// A RunThreadWithStack that measures: it replaces the platform's when linked
// before it, paints the thread's stack before the work runs and, once the
// work is done, finds the deepest byte it changed.
#ifndef OUTPUT_PRINT_TOOLS_READER_STACK_PAINTED_STACK_H
#define OUTPUT_PRINT_TOOLS_READER_STACK_PAINTED_STACK_H

#include <cstddef>

// The paint: a byte no frame is likely to hold in bulk.
constexpr unsigned char kStackPaint = 0xA5;

struct StackUse {
  std::size_t reserved = 0;  // bytes the caller asked for
  std::size_t used = 0;      // bytes from the stack's top to the deepest changed byte
};

// From now on every thread gets bytes of stack, whatever it asks for (0: what
// it asks for), to find where the reader starts to fail.
void LimitStacks(std::size_t bytes);
std::size_t StackFor(std::size_t requested);

// What the last thread started by RunThreadWithStack reserved and used.
StackUse LastStackUse();

// Bytes from bottom up to the first that is not the paint, counted from top.
std::size_t UsedAbove(const unsigned char* bottom, const unsigned char* top);

#endif  // OUTPUT_PRINT_TOOLS_READER_STACK_PAINTED_STACK_H

#include <windows.h>

#include <cstdint>

#include "painted_stack.h"
#include "platform/run_on_stack.h"

namespace {

StackUse lastUse;

// Left unpainted above the bottom of the reservation, where the system keeps
// its guard pages, and below the painter's own frame.
constexpr std::size_t kBottomSlack = 64 * 1024;
constexpr std::size_t kFrameSlack = 8 * 1024;

struct ThreadStart {
  void (*entry)(void*);
  void* context;
  std::size_t reserved;
};

// Paints downwards, one byte after the other, so that each guard page is met
// in order and the stack grows as it would under a deep call.
__attribute__((noinline)) void PaintBelow(unsigned char* from, const unsigned char* bottom) {
  for (volatile unsigned char* byte = from; byte > bottom;) *--byte = kStackPaint;
}

DWORD WINAPI ThreadMain(void* parameter) {
  const ThreadStart& start = *static_cast<const ThreadStart*>(parameter);
  MEMORY_BASIC_INFORMATION region = {};
  VirtualQuery(&region, &region, sizeof(region));
  auto* const bottom = static_cast<unsigned char*>(region.AllocationBase) + kBottomSlack;
  auto* const here =
      reinterpret_cast<unsigned char*>(reinterpret_cast<std::uintptr_t>(&region) - kFrameSlack);
  PaintBelow(here, bottom);
  start.entry(start.context);
  // From the top of the stack: the committed region that holds this frame.
  auto* const top = static_cast<unsigned char*>(region.BaseAddress) + region.RegionSize;
  lastUse = {start.reserved, UsedAbove(bottom, top)};
  return 0;
}

}  // namespace

StackUse LastStackUse() { return lastUse; }

bool RunThreadWithStack(std::size_t requested, void (*entry)(void*), void* context) {
  const std::size_t stackBytes = StackFor(requested);
  lastUse = {stackBytes, 0};  // stays so when the thread dies of an overflow
  ThreadStart start{entry, context, stackBytes};
  const HANDLE thread = CreateThread(nullptr, stackBytes, ThreadMain, &start,
                                     STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  if (thread == nullptr) return false;
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  return true;
}

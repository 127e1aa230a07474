// output_print.dll loaded, called and freed again and again, as a host does
// that loads it for each job: after the first cycle the process holds no
// more handles, memory or TLS indexes than before. Unpinned, the static
// runtime lost one TLS index a cycle and the process aborted near cycle 1,084.
#include <gtest/gtest.h>
#include <windows.h>

#include "output_print.h"
#include "output_print_results.h"
#include "process_counters.h"

namespace {

// Past the 1,088 TLS indexes of a process.
constexpr int kCycles = 1200;
// Heaps grow in steps of pages; a cycle that kept anything would keep it
// 1,199 times, far beyond this.
constexpr std::size_t kCommittedSlack = 256 * 1024;

template <typename Function>
Function* Export(HMODULE module, const char* name) {
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// One load, one call of each export that needs neither files nor a printer
// document, one free: false, after saying what, when something fails.
::testing::AssertionResult Cycle() {
  HMODULE module = LoadLibraryW(L"output_print.dll");
  if (module == nullptr)
    return ::testing::AssertionFailure() << "LoadLibraryW failed: " << GetLastError();
  auto* state = Export<decltype(KXOP_PrinterState)>(module, "KXOP_PrinterState");
  auto* printer = Export<decltype(KXOP_Printer)>(module, "KXOP_Printer");
  auto* preview = Export<decltype(KXOP_Preview)>(module, "KXOP_Preview");
  ::testing::AssertionResult result = ::testing::AssertionSuccess();
  if (state == nullptr || printer == nullptr || preview == nullptr) {
    result = ::testing::AssertionFailure() << "an export is missing";
  } else {
    std::int32_t capacity = -1;
    preview(nullptr, nullptr, &capacity);
    const ResultCode stateCode = state();
    const ResultCode jobCode = printer(nullptr);
    if (stateCode != kSuccess || jobCode != kBadArgument || capacity != -1)
      result = ::testing::AssertionFailure()
               << "state " << stateCode << ", job " << jobCode << ", capacity " << capacity;
  }
  FreeLibrary(module);
  return result;
}

TEST(ModuleCycle, LoadCallFreeLeavesHandlesMemoryAndTlsIndexesFlat) {
  // The first load makes what stays for the process's life.
  ASSERT_TRUE(Cycle());
  const int handles = KernelHandles();
  const std::size_t committed = CommittedPrivateBytes();
  const int freeTls = FreeTlsSlots();
  for (int cycle = 2; cycle <= kCycles; ++cycle) ASSERT_TRUE(Cycle()) << "cycle " << cycle;
  EXPECT_EQ(KernelHandles(), handles);
  EXPECT_EQ(FreeTlsSlots(), freeTls);
  EXPECT_LE(CommittedPrivateBytes(), committed + kCommittedSlack)
      << "committed before: " << committed;
}

}  // namespace

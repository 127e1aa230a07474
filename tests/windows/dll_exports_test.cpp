// output_print.dll as a host sees it: loaded by name, four exports.
#include <gtest/gtest.h>
#include <windows.h>

#include "entry/printer_state.h"
#include "output_print.h"

namespace {

// Loads output_print.dll by name and checks its exports by looking them up and calling them. SetUp
// keeps the module handle that Export and the tests use, and TearDown releases it, so a pointer
// from Export must not be used after its test. The unknown printer is queried through
// QueryPrinterState directly, without the DLL.
class Dll : public ::testing::Test {
 protected:
  void SetUp() override {
    module_ = LoadLibraryW(L"output_print.dll");
    ASSERT_NE(module_, nullptr) << "LoadLibrary failed: " << GetLastError();
  }
  void TearDown() override {
    // TearDown also runs after a failed assertion in SetUp, when the handle is still null.
    if (module_ != nullptr) FreeLibrary(module_);
  }
  template <typename Function>
  Function* Export(const char* name) {
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module_, name)));
  }

  HMODULE module_ = nullptr;
};

TEST_F(Dll, ExportsResolveByName) {
  for (const char* name : {"KXOP_Preview", "KXOP_TestPrinter", "KXOP_Printer", "KXOP_PrinterState"})
    EXPECT_NE(GetProcAddress(module_, name), nullptr) << name;
}

TEST_F(Dll, PrinterStateOfTheInstalledSamplePrinterIsReady) {
  auto* state = Export<decltype(KXOP_PrinterState)>("KXOP_PrinterState");
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state(), 0);
}

TEST(PrinterState, PrinterThatIsNotInstalledGives94) {
  EXPECT_EQ(QueryPrinterState(u"No Such Printer 42"), 94);
}

TEST_F(Dll, PreviewOfAnUnknownKindLeavesTheCapacity) {
  auto* preview = Export<decltype(KXOP_Preview)>("KXOP_Preview");
  ASSERT_NE(preview, nullptr);
  SampleParams params;
  params.sampleType = 7;
  // A preset value that preview would have to overwrite for the check to fail.
  std::int32_t capacity = 4711;
  preview(nullptr, &params, &capacity);
  EXPECT_EQ(capacity, 4711);
}

}  // namespace

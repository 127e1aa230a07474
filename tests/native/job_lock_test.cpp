// The job lock around KXOP_Printer's body: a job runs only while it holds
// it, waits for it a bounded time, and gives it back however it ended.
#include "platform/job_lock.h"

#include "job_machine.h"
#include "output_print_results.h"

namespace {

bool askedForTheLock;
JobLockCalls realLock;

class JobLockTurns : public JobMachine {
 protected:
  void SetUp() override {
    JobMachine::SetUp();
    realLock = JobLock();
    askedForTheLock = false;
  }
  void TearDown() override {
    JobLock() = realLock;
    JobMachine::TearDown();
  }
};

const std::string kTextOfA =
    "<root><sampleType>3</sampleType><printFiles><f>a.vec</f></printFiles></root>";

TEST_F(JobLockTurns, AJobThatNeverGetsTheLockGives69AndTouchesNothing) {
  PutGlyphFile(u"a.vec", {0x4E00});
  // Another host's job that holds the lock for the whole wait.
  JobLock().acquire = [](std::uint32_t) {
    askedForTheLock = true;
    return false;
  };
  EXPECT_EQ(Run(kTextOfA), kPrinterBusy);
  EXPECT_TRUE(askedForTheLock);
  EXPECT_TRUE(fontBuilder.calls.empty());
  EXPECT_TRUE(printer.documents().empty());
  EXPECT_EQ(InputFiles(), std::vector<std::u16string>{u"a.vec"});

  // A description the job refuses does not wait for the lock.
  askedForTheLock = false;
  EXPECT_EQ(Run("<root><sampleType>3</sampleType></root>"), kBadData);
  EXPECT_FALSE(askedForTheLock);
}

TEST_F(JobLockTurns, TheLockIsFreeAfterEveryJobWhateverItsEnd) {
  PutGlyphFile(u"a.vec", {0x4E00});
  const std::pair<const char*, ResultCode> jobs[] = {
      {"<root><sampleType>3</sampleType><printFiles><f>a.vec</f></printFiles></root>", 0},
      {"<root><sampleType>3</sampleType><printFiles><f>gone.vec</f></printFiles></root>",
       kPrintFileNotUploaded},
      {"<root><sampleType>9</sampleType><printFiles><f>a.vec</f></printFiles></root>",
       kUnknownSampleKind},
  };
  for (const auto& [xml, expected] : jobs) {
    EXPECT_EQ(Run(xml), expected) << xml;
    ASSERT_TRUE(JobLock().acquire(0)) << "still held after " << xml;
    JobLock().release();
  }
}

}  // namespace

#ifndef OUTPUT_PRINT_TESTS_JOB_FOLDERS_H
#define OUTPUT_PRINT_TESTS_JOB_FOLDERS_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job/print_job.h"
#include "job/time_stamp.h"
#include "platform/system_calls.h"

// The job's input and temporary folders on the mapped drive E:, emptied
// before and after each test, with no staging journal and an empty
// pending-removal list. Fails
// loudly when drive E: is not set up.
class JobFolders : public ::testing::Test {
 public:
  // The names of the files in a folder ("X:\...\").
  static std::vector<std::u16string> FilesIn(const std::u16string& folder);

 protected:
  void SetUp() override;
  void TearDown() override;

  // A suite glyph fixture (hanzi.vec: 4E2D 6587 5B57 4F53; sample.bec:
  // 6837 5F20; extension_b.vecx: 20000 20001 20002) copied into the input
  // folder under name; returns the path.
  std::u16string PutFixture(const char* fixture, const std::u16string& name);
  // The fixture put into the input folder, named after stamp and converted
  // for job: the staged library path; font gets the staged font path.
  std::u16string ConvertFixture(const PrintJob& job, const char* fixture,
                                const std::u16string& name, TimeStamp stamp, std::u16string& font);
  // Writes bytes to path.
  static void PutFile(const std::u16string& path, const std::string& bytes);
  static bool Exists(const std::u16string& path);
  static std::u16string Input(const std::u16string& name);
  static std::u16string Temporary(const std::u16string& name);

 private:
  SystemCalls saved_ = System();
};

#endif  // OUTPUT_PRINT_TESTS_JOB_FOLDERS_H

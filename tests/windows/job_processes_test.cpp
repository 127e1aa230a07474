// Jobs of several host processes in one Windows: they take turns on the
// machine-wide job lock, and a job killed half-way leaves nothing that the
// next job does not remove. The hosts are op_job_host.exe, beside this
// program; every wait is bounded.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <optional>

#include "job/job_directories.h"
#include "job_folders.h"
#include "output_print_dll.h"
#include "platform/win32/wide_text.h"
#include "spooled_documents.h"

namespace {

// A job of three fonts takes a few seconds; a host waiting for another's
// job twice that.
constexpr DWORD kJobMilliseconds = 120 * 1000;

// One op_job_host.exe running a job; killed if still running when it goes.
class JobHost {
 public:
  explicit JobHost(const std::string& xml) {
    wchar_t exe[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring path(exe, length);
    path = path.substr(0, path.rfind(L'\\') + 1) + L"op_job_host.exe";
    std::wstring command = L"\"" + path + L"\" \"" + std::wstring(xml.begin(), xml.end()) + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(path.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
      ADD_FAILURE() << "cannot start the host, GetLastError " << GetLastError();
      return;
    }
    CloseHandle(process.hThread);
    process_ = process.hProcess;
  }
  JobHost(const JobHost&) = delete;
  JobHost& operator=(const JobHost&) = delete;
  ~JobHost() {
    if (process_ == nullptr) return;
    if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) Kill();
    CloseHandle(process_);
  }

  // The job's result, or nothing when it did not end in time.
  std::optional<DWORD> Result(DWORD milliseconds = kJobMilliseconds) const {
    if (process_ == nullptr || WaitForSingleObject(process_, milliseconds) != WAIT_OBJECT_0)
      return std::nullopt;
    DWORD code = 0;
    GetExitCodeProcess(process_, &code);
    return code;
  }

  // As a user ending it from the task manager: no clean-up runs.
  void Kill() const {
    TerminateProcess(process_, 1);
    WaitForSingleObject(process_, kJobMilliseconds);
  }

 private:
  HANDLE process_ = nullptr;
};

class JobProcesses : public JobFolders {
 protected:
  void Put(const wchar_t* fixture, const char16_t* name) {
    const std::wstring from = std::wstring(OP_JOB_FIXTURES_W L"\\") + fixture;
    ASSERT_TRUE(CopyFileW(from.c_str(), Wide(Input(name)), FALSE)) << "fixture missing";
  }

  static std::string TextJob(std::initializer_list<const char*> files) {
    std::string xml = "<root><sampleType>3</sampleType><printFiles>";
    for (const char* file : files) xml += std::string("<f>") + file + "</f>";
    return xml + "</printFiles></root>";
  }

  static bool JournalExists() { return Exists(Directories().journal); }
};

TEST_F(JobProcesses, TwoHostsPrintingAtOnceBothSucceedOneAfterTheOther) {
  constexpr int kTrials = 10;
  for (int trial = 0; trial < kTrials; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial + 1));
    Put(L"first.vec", u"one.vec");
    Put(L"second.vec", u"two.vec");
    SpoolWatch spool;
    {
      const JobHost one(TextJob({"one.vec"}));
      const JobHost two(TextJob({"two.vec"}));
      EXPECT_EQ(one.Result(), std::optional<DWORD>(0));
      EXPECT_EQ(two.Result(), std::optional<DWORD>(0));
    }
    std::vector<std::string> titles;
    for (const SpooledDocument& document : spool.WaitFor(2)) titles.push_back(document.title);
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(titles, (std::vector<std::string>{"one.vec", "two.vec"}));
    EXPECT_FALSE(Exists(Input(u"one.vec")));
    EXPECT_FALSE(Exists(Input(u"two.vec")));
    EXPECT_EQ(FilesIn(Temporary(u"")), std::vector<std::u16string>{});
    EXPECT_FALSE(JournalExists());
    if (HasFailure()) break;
  }
}

// A font in the temporary folder: the first build is done.
bool FontBuilt() {
  for (const std::u16string& name : JobFolders::FilesIn(Directories().fontStaging))
    if (name.size() > 4 && name.compare(name.size() - 4, 4, u".otf") == 0) return true;
  return false;
}

TEST_F(JobProcesses, AJobKilledAfterItsFirstBuildIsCleanedUpByTheNextJob) {
  Put(L"first.vec", u"k1.vec");
  Put(L"second.vec", u"k2.vec");
  Put(L"three.vec", u"k3.vec");
  Put(L"one.vec", u"next.vec");
  {
    const JobHost killed(TextJob({"k1.vec", "k2.vec", "k3.vec"}));
    const DWORD deadline = GetTickCount() + kJobMilliseconds;
    while (!FontBuilt() && GetTickCount() < deadline && !killed.Result(50)) {
    }
    ASSERT_TRUE(FontBuilt()) << "the job built no font in time";
    killed.Kill();
  }
  ASSERT_NE(FilesIn(Temporary(u"")), std::vector<std::u16string>{}) << "nothing was left to clean";
  ASSERT_TRUE(JournalExists());

  OutputPrintDll dll;
  ASSERT_NE(dll.Printer(), nullptr);
  EXPECT_EQ(dll.Printer()(TextJob({"next.vec"}).c_str()), 0);
  EXPECT_EQ(FilesIn(Temporary(u"")), std::vector<std::u16string>{});
  EXPECT_FALSE(JournalExists());
  // The killed job did not succeed: its inputs stay for another try.
  for (const char16_t* name : {u"k1.vec", u"k2.vec", u"k3.vec"})
    EXPECT_TRUE(Exists(Input(name))) << "an input of the killed job went";
  EXPECT_FALSE(Exists(Input(u"next.vec")));
}

}  // namespace

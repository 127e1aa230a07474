#ifndef OUTPUT_PRINT_KXOP_SHARED_PROOF_FOLDER_H
#define OUTPUT_PRINT_KXOP_SHARED_PROOF_FOLDER_H

#include <string>

// The temporary folder a proof makes its files in, removed with everything
// in it when this goes, and also when the process is stopped: on Windows by
// Ctrl-C, Ctrl-Break or closing the console (proof_folder_win32.cpp), on
// Linux by SIGINT, SIGTERM or SIGHUP (proof_folder_posix.cpp). One lives at
// a time. Its path ends with the system's separator; when none can be made,
// that is said and the proof stops (ProofStop).
class ProofFolder {
 public:
  ProofFolder();
  ProofFolder(const ProofFolder&) = delete;
  ProofFolder& operator=(const ProofFolder&) = delete;
  ~ProofFolder();
  const std::string& path() const { return path_; }

 private:
  std::string path_;  // in the system's code page
};

#endif  // OUTPUT_PRINT_KXOP_SHARED_PROOF_FOLDER_H

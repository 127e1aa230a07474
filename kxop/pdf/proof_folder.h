#ifndef OUTPUT_PRINT_KXOP_PDF_PROOF_FOLDER_H
#define OUTPUT_PRINT_KXOP_PDF_PROOF_FOLDER_H

#include <string>

// The temporary folder a proof makes its glyph files in, removed with
// everything in it when this goes, and also when SIGINT, SIGTERM or SIGHUP
// ends the process: from then on those are taken on a thread of their own,
// which silences the process, removes the folder and ends the process as
// the signal would. Made
// before any other thread; one lives at a time. Its path ends with a slash;
// empty when no folder could be made.
class ProofFolder {
 public:
  ProofFolder();
  ProofFolder(const ProofFolder&) = delete;
  ProofFolder& operator=(const ProofFolder&) = delete;
  ~ProofFolder();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

#endif  // OUTPUT_PRINT_KXOP_PDF_PROOF_FOLDER_H

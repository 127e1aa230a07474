#ifndef OUTPUT_PRINT_KXOP_PDF_NATIVE_PROOF_HOST_H
#define OUTPUT_PRINT_KXOP_PDF_NATIVE_PROOF_HOST_H

#include <string>
#include <vector>

#include "proof_host.h"

// A proof's host natively: paths and names as they are (UTF-8), the code
// page of a Windows machine with code page 936 (GBK) for the names of glyph
// files, the tools of the build tree kxop_pdf belongs to
// (build/X/kxop/pdf/kxop_pdf: build/X/suite_libraries/glyph_maker and
// build/X/kxop/review/kxop_review) as processes of their own.
class NativeProofHost : public ProofHost {
 public:
  ProgramRun Run(ProofTool tool, const std::vector<std::string>& arguments) override;
  std::string NameOf(ProofTool tool) const override;
  PathKind KindOf(const std::string& path) override;
  bool ReadFile(const std::string& path, std::string& bytes) override;
  bool WriteFile(const std::string& path, const std::string& bytes) override;
  void MakeFolder(const std::string& path) override;
  char Separator() const override { return '/'; }
  void Say(const std::string& line) override;
  void Relay(const std::string& line) override;
  std::string HelpHint() const override { return "try scripts/kxop --help"; }
  bool Holds(const std::string& character) override;
};

#endif  // OUTPUT_PRINT_KXOP_PDF_NATIVE_PROOF_HOST_H

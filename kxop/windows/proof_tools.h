#ifndef OUTPUT_PRINT_KXOP_WINDOWS_PROOF_TOOLS_H
#define OUTPUT_PRINT_KXOP_WINDOWS_PROOF_TOOLS_H

#include <string>
#include <vector>

#include "proof_host.h"

// The programs beside kxop.exe that a proof of fonts runs: the glyph maker
// (glyph_maker.exe, FreeType) and the reviewer's commands (kxop_review.exe).
// In their own processes a font that FreeType chokes on cannot take kxop.exe,
// and the copies it staged, with it; and they are the very programs the
// Linux side runs, with the same messages and the same bytes.

// A proof's host on Windows: paths and arguments in the ANSI code page, the
// programs' own words in UTF-8, messages to the console in its own way.
class WindowsProofHost : public ProofHost {
 public:
  ProgramRun Run(ProofTool tool, const std::vector<std::string>& arguments) override;
  std::string NameOf(ProofTool tool) const override;
  PathKind KindOf(const std::string& path) override;
  bool ReadFile(const std::string& path, std::string& bytes) override;
  bool WriteFile(const std::string& path, const std::string& bytes) override;
  void MakeFolder(const std::string& path) override;
  char Separator() const override { return '\\'; }
  void Say(const std::string& line) override;
  void Relay(const std::string& line) override;
  std::string HelpHint() const override { return "try kxop --help"; }
  std::string PathText(const std::string& path) override;
  std::string ToolText(const std::string& line) override;
  bool Holds(const std::string& character) override;
  std::string FileName(const std::string& name) override;
};

// The standard output of kxop_review.exe once it succeeded, as RunTool.
std::string RunReview(const std::vector<std::string>& arguments);

// A line of the programs' output: their own words in UTF-8, the paths they
// were given in the ANSI code page, which is seldom valid UTF-8.
std::wstring FromProgram(const std::string& text);

// kxop changes and kxop coverage: kxop_review.exe with these arguments,
// its output shown in the console's own way. Returns its exit status.
int RunReviewCommand(const std::vector<std::string>& arguments);

#endif  // OUTPUT_PRINT_KXOP_WINDOWS_PROOF_TOOLS_H

#ifndef OUTPUT_PRINT_KXOP_WINDOWS_PROOF_TOOLS_H
#define OUTPUT_PRINT_KXOP_WINDOWS_PROOF_TOOLS_H

#include <cstdint>
#include <string>
#include <vector>

// The programs beside kxop.exe that a proof of fonts runs: the glyph maker
// (glyph_maker.exe, FreeType) and the reviewer's commands (kxop_review.exe).
// In their own processes a font that FreeType chokes on cannot take kxop.exe,
// and the copies it staged, with it; and they are the very programs the
// Linux side runs, with the same messages and the same bytes.

// Ends a proof with an exit status, once what went wrong is said.
struct ProofStop {
  int status;
};

// The glyph maker's standard output. Its messages go to standard error,
// less its own usage hint and the name of a glyph file of kxop's it did not
// write (output); a failure ends the proof with its status.
std::string RunMaker(const std::vector<std::string>& arguments, const std::string& output = {});

// The same of kxop_review.exe, whose messages go to standard error as they
// are.
std::string RunReview(const std::vector<std::string>& arguments);

// A line of the programs' output: their own words in UTF-8, the paths they
// were given in the ANSI code page, which is seldom valid UTF-8.
std::wstring FromProgram(const std::string& text);

// kxop changes and kxop coverage: kxop_review.exe with these arguments,
// its output shown in the console's own way. Returns its exit status.
int RunReviewCommand(const std::vector<std::string>& arguments);

// Writes codes one hexadecimal code a line, as the maker's --codes-file
// reads them; fails the proof when it cannot.
void WriteCodes(const std::string& path, const std::vector<std::uint32_t>& codes);

// The hexadecimal codes of a text, one a word.
std::vector<std::uint32_t> CodesIn(const std::string& text);

// The folder a proof makes its files in, removed with everything in it
// when this goes, and also when Ctrl-C, Ctrl-Break or closing the console
// ends the process. One lives at a time. Its path ends with a backslash.
class ProofFolder {
 public:
  ProofFolder();
  ProofFolder(const ProofFolder&) = delete;
  ProofFolder& operator=(const ProofFolder&) = delete;
  ~ProofFolder();
  const std::string& path() const { return path_; }

 private:
  std::string path_;  // ANSI
};

#endif  // OUTPUT_PRINT_KXOP_WINDOWS_PROOF_TOOLS_H

#ifndef OUTPUT_PRINT_KXOP_SHARED_PROOF_HOST_H
#define OUTPUT_PRINT_KXOP_SHARED_PROOF_HOST_H

#include <string>
#include <vector>

// What a proof of fonts asks of the system it runs on: kxop.exe's Windows
// (ANSI paths, programs beside it) and the native kxop_pdf (UTF-8 paths,
// programs of the build tree). Messages are made once, in UTF-8, by the
// proof; each host writes them its own way.

// Ends a proof with an exit status, once what went wrong is said.
struct ProofStop {
  int status;
};

// The programs a proof of fonts runs, each in a process of its own: a font
// that FreeType chokes on cannot take the proof with it.
enum class ProofTool { GlyphMaker, Review };

// How a program ended and what it printed, bytes as written, lines ending
// with "\n".
struct ProgramRun {
  int status = 0;
  std::string out;
  std::string err;
};

enum class PathKind { Missing, Other, Regular };

class ProofHost {
 public:
  virtual ~ProofHost() = default;

  // Runs a tool and waits for it; stops the proof, once said why, when it
  // cannot be started.
  virtual ProgramRun Run(ProofTool tool, const std::vector<std::string>& arguments) = 0;
  // A tool's name in messages.
  virtual std::string NameOf(ProofTool tool) const = 0;

  virtual PathKind KindOf(const std::string& path) = 0;
  // The bytes of a file, false when it cannot be read; writes a file whole.
  virtual bool ReadFile(const std::string& path, std::string& bytes) = 0;
  virtual bool WriteFile(const std::string& path, const std::string& bytes) = 0;
  virtual void MakeFolder(const std::string& path) = 0;
  // What ends a folder's path before a name in it.
  virtual char Separator() const = 0;

  // A line of UTF-8 after "kxop: " on standard error, and a line of a
  // tool's own standard error as the tool wrote it.
  virtual void Say(const std::string& line) = 0;
  virtual void Relay(const std::string& line) = 0;
  // The line that ends a usage error: how to get the help.
  virtual std::string HelpHint() const = 0;

  // A path or argument as UTF-8, and a line a tool wrote (its own words
  // UTF-8, the paths it was given as they were) as UTF-8: as they are where
  // paths are UTF-8.
  virtual std::string PathText(const std::string& path) { return path; }
  virtual std::string ToolText(const std::string& line) { return line; }
  // Whether the ANSI code page holds a character (UTF-8), and a UTF-8 name
  // it holds as a file name.
  virtual bool Holds(const std::string& character) = 0;
  virtual std::string FileName(const std::string& name) { return name; }
};

// Runs a tool and gives its standard output once it succeeded. Its
// messages are relayed, less its own usage hint (the user ran kxop) and the
// name of a file of the proof's it did not write (output); a failure stops
// the proof with a kxop status, a fault said as one.
std::string RunTool(ProofHost& host, ProofTool tool, const std::vector<std::string>& arguments,
                    const std::string& output = {});

#endif  // OUTPUT_PRINT_KXOP_SHARED_PROOF_HOST_H

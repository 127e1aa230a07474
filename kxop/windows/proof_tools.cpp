#include "proof_tools.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>

#include "child_program.h"
#include "console_text.h"
#include "host_files.h"
#include "kxop_arguments.h"

std::wstring FromProgram(const std::string& text) {
  const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                       static_cast<int>(text.size()), nullptr, 0);
  if (size <= 0) return FromAnsi(text);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &wide[0], size);
  return wide;
}

namespace {

// Writes the lines of a program's output to stream, each decoded on its own
// (a path and a "‰" stand on lines of their own).
void WriteLines(std::FILE* stream, const std::string& text) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) WriteText(stream, FromProgram(line) + L"\n");
}

int SayNotRun(const wchar_t* program) {
  Say(L"cannot run " + BesideKxop(program) + L": the package holds it beside kxop.exe");
  return kExitFailed;
}

// Lines end with "\n" alone, however the C runtime wrote them.
std::string Lines(std::string text) {
  std::string::size_type at = 0;
  while ((at = text.find("\r\n", at)) != std::string::npos) text.erase(at, 1);
  return text;
}

const wchar_t* ProgramOf(ProofTool tool) {
  return tool == ProofTool::GlyphMaker ? L"glyph_maker.exe" : L"kxop_review.exe";
}

std::string Utf8Of(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(std::max(size, 0)), '\0');
  if (size > 0)
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &utf8[0], size,
                        nullptr, nullptr);
  return utf8;
}

}  // namespace

ProgramRun WindowsProofHost::Run(ProofTool tool, const std::vector<std::string>& arguments) {
  const ChildRun run = RunBeside(ProgramOf(tool), arguments);
  if (!run.started) throw ProofStop{SayNotRun(ProgramOf(tool))};
  return {static_cast<int>(run.status), Lines(run.out), Lines(run.err)};
}

std::string WindowsProofHost::NameOf(ProofTool tool) const { return Utf8Of(ProgramOf(tool)); }

PathKind WindowsProofHost::KindOf(const std::string& path) {
  const std::wstring wide = FromAnsi(path);
  if (IsFile(wide)) return PathKind::Regular;
  return GetFileAttributesW(wide.c_str()) == INVALID_FILE_ATTRIBUTES ? PathKind::Missing
                                                                     : PathKind::Other;
}

bool WindowsProofHost::ReadFile(const std::string& path, std::string& bytes) {
  const std::optional<std::string> read = ReadFileBytes(FromAnsi(path));
  if (read) bytes = *read;
  return read.has_value();
}

bool WindowsProofHost::WriteFile(const std::string& path, const std::string& bytes) {
  std::FILE* file = _wfopen(FromAnsi(path).c_str(), L"wb");
  const bool written =
      file != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return file != nullptr && std::fclose(file) == 0 && written;
}

void WindowsProofHost::MakeFolder(const std::string& path) {
  CreateDirectoryW(FromAnsi(path).c_str(), nullptr);
}

void WindowsProofHost::Say(const std::string& line) { ::Say(FromProgram(line)); }

void WindowsProofHost::Relay(const std::string& line) {
  WriteText(stderr, FromProgram(line) + L"\n");
}

std::string WindowsProofHost::PathText(const std::string& path) { return Utf8Of(FromAnsi(path)); }

std::string WindowsProofHost::ToolText(const std::string& line) {
  return Utf8Of(FromProgram(line));
}

bool WindowsProofHost::Holds(const std::string& character) {
  return ToAnsi(FromProgram(character)).has_value();
}

std::string WindowsProofHost::FileName(const std::string& name) {
  return ToAnsi(FromProgram(name)).value_or(std::string());
}

int RunReviewCommand(const std::vector<std::string>& arguments) {
  ChildRun run = RunBeside(L"kxop_review.exe", arguments);
  if (!run.started) return SayNotRun(L"kxop_review.exe");
  WriteLines(stdout, Lines(run.out));
  WriteLines(stderr, Lines(run.err));
  return static_cast<int>(run.status);
}

std::string RunReview(const std::vector<std::string>& arguments) {
  WindowsProofHost host;
  return RunTool(host, ProofTool::Review, arguments);
}

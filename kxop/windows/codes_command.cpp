/*
 * Turns a code list file into code lines on standard output, with notes and failures going to
 * standard error. An unreadable file ends with kExitUsage, one without codes with kExitFailed.
 */
#include "codes_command.h"

#include "code_lines.h"
#include "code_lists/code_list_decoder.h"
#include "console_text.h"
#include "host_files.h"
#include "kxop_arguments.h"

std::string CodeListLines(const std::string& file, const std::string& bytes) {
  if (const auto note = CodeListEncodingNote(bytes)) Warn(FromAnsi(file) + L": " + FromAnsi(*note));
  const std::string lines = CodeLines(bytes);
  if (lines.empty()) Say(FromAnsi(GivesNoCodes(file)));
  return lines;
}

int PrintCodes(const std::string& file) {
  const auto bytes = ReadFileBytes(FromAnsi(file));
  if (!bytes) {
    Say(L"cannot read " + FromAnsi(file));
    return kExitUsage;
  }
  const std::string lines = CodeListLines(file, *bytes);
  // CodeListLines has already said that the file gives no codes.
  if (lines.empty()) return kExitFailed;
  WriteText(stdout, FromAnsi(lines));
  return kExitSuccess;
}
